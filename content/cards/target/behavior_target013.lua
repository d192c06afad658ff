-- One side's maximum of action points.
function main(side, whose)
  local battle = ClassBattleBind()
  setTargetCostMax(battle, getTargetKind(battle, whose, side))
end
