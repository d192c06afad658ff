-- Multiplies the target capsules, to the nearest whole number.
local LARGEST = 9999

function main(side, times)
  local battle = ClassBattleBind()
  forEachTarget(battle, side, function(slot)
    local value = getCapsuleNumber(battle, side, slot) * times + 0.5
    changeCapsuleNumber(battle, side, slot, math.min(value, LARGEST))
  end)
end
