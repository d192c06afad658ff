-- The target capsules jump into the second target, which becomes their sum.
local LARGEST = 9999

function main(side)
  local battle = ClassBattleBind()
  for into = 0, 6 do
    if getTargetOtaSecond(battle, side, into) == 1 then
      local sum = getCapsuleNumber(battle, side, into)
      forEachTarget(battle, side, function(slot)
        sum = sum + getCapsuleNumber(battle, side, slot)
        deleteJumpCapsule(battle, side, slot, side, into)
      end)
      ready(battle)
      changeCapsuleNumber(battle, side, into, math.min(sum, LARGEST))
    end
  end
end
