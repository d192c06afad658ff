-- The element that counts extra for one side.
function main(side, whose)
  local battle = ClassBattleBind()
  setTargetPowerup(battle, getTargetKind(battle, whose, side))
end
