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

-- The filled capsule of `owner` whose number `beats` all the others, leaving out the slots in `taken`; of equal ones
-- the leftmost. Nothing if no capsule is left.
local function rankedCapsule(battle, owner, beats, taken)
  local best, best_value
  for slot = 0, kCapsuleCount - 1 do
    local value = getCapsuleNumber(battle, owner, slot)
    if not (taken and taken[slot]) and getCapsuleType(battle, owner, slot) ~= -1
        and (not best or beats(value, best_value)) then
      best, best_value = slot, value
    end
  end
  return best
end

function largestCapsule(battle, owner, taken)
  return rankedCapsule(battle, owner, function(value, other) return value > other end, taken)
end

function smallestCapsule(battle, owner, taken)
  return rankedCapsule(battle, owner, function(value, other) return value < other end, taken)
end

-- Chooses `count` capsules of `owner`, each the one that `pick` (largestCapsule or smallestCapsule) finds among the
-- rest, as far as there are any.
function targetRanked(battle, owner, count, pick)
  local taken = {}
  for _ = 1, count do
    local slot = pick(battle, owner, taken)
    if not slot then return end
    taken[slot] = true
    setTargetOta(battle, owner, slot)
  end
end
