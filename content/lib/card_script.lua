-- What the card scripts share. The bake adds this to the end of each card script, below its own lines, so that an
-- error still names the line of the card's own text; `main` runs only once the whole script has.

-- A side's capsules are numbered from 0.
kCapsuleCount = 7

-- Calls `act(slot)` for each capsule of `owner` that the card's target script chose.
function forEachTarget(battle, owner, act)
  for slot = 0, kCapsuleCount - 1 do
    if getTargetOta(battle, owner, slot) == 1 then act(slot) end
  end
end

-- Takes the chosen capsules of `owner` into the attack.
function selectTargets(battle, owner)
  forEachTarget(battle, owner, function(slot) selectCapsuleNumber(battle, owner, slot) end)
end
