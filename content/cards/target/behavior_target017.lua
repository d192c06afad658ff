-- The costliest card in one hand; of equal ones, the leftmost.
function main(side, whose)
  local battle = ClassBattleBind()
  local owner = getTargetKind(battle, whose, side)
  local dearest, highest = -1, -1
  for slot = 0, 4 do
    local cost = getCardCost(battle, owner, slot)
    if getCard(battle, owner, slot) == 1 and cost > highest then dearest, highest = slot, cost end
  end
  setTargetCard(battle, owner, dearest)
end
