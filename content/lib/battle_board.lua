-- Where things lie on the battle screen, for its layout and for the packs whose motions carry cards across it.
-- From the top: the opponent's hand and capsules, the field, the bar, the player's capsules and hand.
local palette = require "palette"

local board = {}

board.BAR_BOTTOM, board.FIELD_BOTTOM, board.FIELD_TOP = 318, 428, 888
board.FIELD_HEIGHT = board.FIELD_TOP - board.FIELD_BOTTOM
--- A card is discarded by a drag of more than this far down, so a finger on the middle of a hand card needs that
--- much room above the bottom edge, and a little more.
board.DISCARD_DRAG = 110
--- Where an enlarged card is shown, and its scale there.
board.SHOWCASE = { x = 320, y = 634, scale = 0.72 }

--- The player, then the opponent, whose rows start at the right. The game closes gaps by these same steps.
board.SIDES = {
  [0] = {
    letter = "a", size = "l", color = palette.sky, stock = { 320, 520 },
    hand = { x = 94, y = board.DISCARD_DRAG + 6, step = 113 }, capsules = { x = 74, y = 262, step = 82, radius = 40 },
  },
  {
    letter = "b", size = "m", color = palette.red, stock = { 320, 730 },
    hand = { x = 532, y = 1060, step = -106 }, capsules = { x = 542, y = 938, step = -74, radius = 36 },
  },
}

--- The centre of a slot of a side's `hand` or `capsules`.
function board.place(row, slot)
  return row.x + row.step * slot, row.y
end

return board
