-- Attacks with the target capsules at `rate` times the power.
function main(side, rate)
  local battle = ClassBattleBind()
  selectTargets(battle, side)
  attack(battle, side, 0, rate)
end
