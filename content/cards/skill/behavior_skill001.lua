-- Attacks with the target capsules, the rival's included.
function main(side)
  local battle = ClassBattleBind()
  for _, owner in ipairs { side, getTargetKind(battle, 1, side) } do
    selectTargets(battle, owner)
  end
  attack(battle, side, 0)
end
