-- Adds `percent` of the card owner's attack to the target capsules, so it keeps its worth at every level.
local LARGEST = 9999

function main(side, percent)
  local battle = ClassBattleBind()
  local gain = math.max(1, getAtkMax(battle, side) * percent // 100)
  forEachTarget(battle, side, function(slot)
    changeCapsuleNumber(battle, side, slot, math.min(getCapsuleNumber(battle, side, slot) + gain, LARGEST))
  end)
end
