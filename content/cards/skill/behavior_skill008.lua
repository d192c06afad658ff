-- Attacks with the target capsules plus `times` the soul energy that the user had before.
function main(side, times)
  local battle = ClassBattleBind()
  selectTargets(battle, side)
  setDamage(battle, side, getEne(battle, side) * times)
  attack(battle, side, 0)
end
