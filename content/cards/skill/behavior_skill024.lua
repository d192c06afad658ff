-- Takes the target capsules without attacking, which raises the soul energy to the largest.
-- Ending the card is what takes them, so this must be the card's last skill.
function main(side)
  local battle = ClassBattleBind()
  for _, owner in ipairs { side, getTargetKind(battle, 1, side) } do
    selectTargets(battle, owner)
  end
  endScript(battle, side)
end
