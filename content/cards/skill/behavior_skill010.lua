-- Multiplies the target capsules, to the nearest whole number.
local LARGEST = 9999

function main(side, times)
  local battle = ClassBattleBind()
  for slot = 0, 6 do
    if getTargetOta(battle, side, slot) == 1 then
      local value = getCapsuleNumber(battle, side, slot) * times + 0.5
      changeCapsuleNumber(battle, side, slot, math.min(value, LARGEST))
    end
  end
end
