-- Moves the turn counter on, which brings delayed cards and turn limits closer. Needs no target.
function main(side, turns)
  local battle = ClassBattleBind()
  setTurn(battle, turns)
end
