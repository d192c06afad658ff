-- Attacks with the target capsules at a rate drawn in tenths from `low` to `high`.
function main(side, low, high)
  local battle = ClassBattleBind()
  for slot = 0, 6 do
    if getTargetOta(battle, side, slot) == 1 then
      selectCapsuleNumber(battle, side, slot)
    end
  end
  local tenths = getRandom(battle, math.floor(low * 10 + 0.5), math.floor(high * 10 + 0.5))
  attack(battle, side, 0, tenths / 10)
end
