-- Takes the target capsules as an attack would, and restores `times` their worth as HP.
function main(side, times)
  local battle = ClassBattleBind()
  selectTargets(battle, side)
  getSelectCapsule(battle, side)
  setHp(battle, side, getHp(battle, side) + getDamage(battle, side) * times)
end
