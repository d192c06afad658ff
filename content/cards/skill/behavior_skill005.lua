-- Attacks with the target capsules, `percent` stronger for each card of `element` left in the hand.
function main(side, element, percent)
  local battle = ClassBattleBind()
  selectTargets(battle, side)
  local cards = 0
  for slot = 0, 4 do
    if getCardType(battle, side, slot) == element then cards = cards + 1 end
  end
  attack(battle, side, 0, 1 + cards * percent / 100)
end
