-- Takes the target capsules as an attack would, and restores `times` their worth as HP.
function main(side, times)
  local battle = ClassBattleBind()
  for slot = 0, 6 do
    if getTargetOta(battle, side, slot) == 1 then
      selectCapsuleNumber(battle, side, slot)
    end
  end
  getSelectCapsule(battle, side)
  setHp(battle, side, getHp(battle, side) + getDamage(battle, side) * times)
end
