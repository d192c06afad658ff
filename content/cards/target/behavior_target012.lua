-- One side's action points.
function main(side, whose)
  local battle = ClassBattleBind()
  setTargetCost(battle, getTargetKind(battle, whose, side))
end
