-- Every card in one hand.
function main(side, whose)
  local battle = ClassBattleBind()
  local owner = getTargetKind(battle, whose, side)
  for slot = 0, 4 do
    if getCard(battle, owner, slot) == 1 then setTargetCard(battle, owner, slot) end
  end
end
