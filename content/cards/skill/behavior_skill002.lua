-- Attacks with the target capsules at `rate` times the power.
function main(side, rate)
  local battle = ClassBattleBind()
  for slot = 0, 6 do
    if getTargetOta(battle, side, slot) == 1 then
      selectCapsuleNumber(battle, side, slot)
    end
  end
  attack(battle, side, 0, rate)
end
