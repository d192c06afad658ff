-- The tutorial's highlights on the pages, for the root's overlay. The numbers are those that the game asks for.
-- Most holes lie over nodes of other layouts: the tutorial journeys tap through them, and fail if one has moved.
local cells, decks, ui = require "cells", require "decks", require "ui"

local highlights = {}

--- The replay button stands at the bottom right of the page, above the footer's help, where the tutorial's pages
--- leave room. A page that shows something there marks another place with a node of this name.
highlights.REPLAY_SPOT, highlights.REPLAY_AT = "tutorial_replay", { 584, ui.FOOTER + 60 }

local MARGIN = 6

local function around(x, y, width, height)
  return { x - width / 2 - MARGIN, y - height / 2 - MARGIN, width + 2 * MARGIN, height + 2 * MARGIN }
end

local function over(number, hole, arrows)
  return ui.highlight { number, hole = hole, arrows = arrows, z = 0 }
end

local function footer_button(number, index)
  return ui.highlight { number, target = "footer/menu_" .. index, z = 0 }
end

local function home()
  return {
    ui.veil { 7 },
    over(18, around(144, ui.HEIGHT - 48, 260, 76)),
    over(19, around(456, ui.HEIGHT - 48, 344, 50)),
    footer_button(13, 1), footer_button(14, 2), footer_button(15, 3), footer_button(12, 4), footer_button(16, 5),
    over(21, around(320, 260, 270, 124)),
  }
end

--- The row `index` of a list of banners whose first one ends at `top`.
local function banner(number, top, index)
  return over(number, around(320, top - 52 - index * 118, 584, 104))
end

local function deck()
  local row_y, grid_top = 606, 676
  return {
    banner(20, 962, 0),
    -- The whole row, because whoever is in the deck already cannot be chosen.
    over(23, around(320, row_y, cells.STEP * 5, cells.STEP), { { 320 - cells.STEP, row_y + cells.STEP / 2 } }),
    over(25, { 16, 182, 608, grid_top - 182 }),
    over(26, around(602, decks.EDITOR_Y, 64, 96)),
    over(27, around(38, decks.EDITOR_Y, 64, 96)),
    over(28, around(320, decks.EDITOR_Y - 23, decks.WIDTH, decks.HEIGHT + 46)),
    -- Leaves the page free, walls and all, and only keeps the player off the footer.
    over(29, { (ui.WIDTH - ui.WIDE) / 2 - 20, ui.FOOTER, ui.WIDE + 40, ui.HEIGHT }, {}),
  }
end

local function training()
  local function panel(number, x, y, width, height)
    return over(number, around(x, ui.FOOTER + y, width, height))
  end
  return {
    over(37, around(320 - 2 * cells.STEP, 822, 110, 110)),
    panel(31, 126, 184, 224, 184),
    panel(40, 320, 184, 612, 190),
    panel(32, 422, 46, 408, 72),
    panel(41, 320, 146, 236, 236),
    -- The panel that names the step while it plays, framed whole; there is nothing to touch.
    over(38, around(320, ui.FOOTER + 144, 560, 176), {}),
    panel(42, 112, 46, 196, 72),
    panel(43, 340, 76, 186, 128),
    panel(36, 320, 184, 612, 184),
    panel(33, 113, 184, 198, 184), panel(34, 320, 184, 198, 184), panel(35, 527, 184, 198, 184),
    -- The game only ever hides this one; the confirmation dialog shows its own.
    ui.veil { 45 },
  }
end

function highlights.pages()
  return { home(), deck(), training(), banner(46, 952, 0), banner(47, 952, 1) }
end

return highlights
