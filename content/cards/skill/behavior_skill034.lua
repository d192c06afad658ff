-- Shuffles the target cards of the rival's hand back into the stock.
function main(side)
  local battle = ClassBattleBind()
  local rival = getTargetKind(battle, 1, side)
  for slot = 0, 4 do
    if getTargetCard(battle, rival, slot) == 1 then stockCard(battle, rival, slot) end
  end
  shuffle(battle, rival)
end
