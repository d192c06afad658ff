-- One side's HP.
function main(side, whose)
  local battle = ClassBattleBind()
  setTargetHp(battle, getTargetKind(battle, whose, side))
end
