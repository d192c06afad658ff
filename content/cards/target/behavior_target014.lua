-- The damage that one side takes.
function main(side, whose)
  local battle = ClassBattleBind()
  setTargetDamage(battle, getTargetKind(battle, whose, side))
end
