-- Attacks with the target capsules plus `times` the soul energy that the user had before.
function main(side, times)
  local battle = ClassBattleBind()
  for slot = 0, 6 do
    if getTargetOta(battle, side, slot) == 1 then
      selectCapsuleNumber(battle, side, slot)
    end
  end
  setDamage(battle, side, getEne(battle, side) * times)
  attack(battle, side, 0)
end
