-- Shuffles the target cards of the user's hand back into the stock and fills the hand.
function main(side)
  local battle = ClassBattleBind()
  local chosen = {}
  for slot = 0, 4 do
    chosen[slot + 1] = getTargetCard(battle, side, slot)
  end
  reCard(battle, side, table.unpack(chosen))
end
