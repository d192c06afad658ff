-- Attacks with the target capsules, at `rate` times the power once the user is down to half HP.
function main(side, rate)
  local battle = ClassBattleBind()
  selectTargets(battle, side)
  local cornered = getHp(battle, side) * 2 <= getHpMax(battle, side)
  attack(battle, side, 0, cornered and rate or 1)
end
