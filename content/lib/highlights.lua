-- The tutorial's highlights on the pages, for the root's overlay. The numbers are those that the game asks for.
-- Most holes lie over nodes of other layouts: the tutorial journeys tap through them, and fail if one has moved.
local cells, decks, ui = require "cells", require "decks", require "ui"

local highlights = {}

--- The replay button stands at the bottom right of the page, above the footer's help, where the tutorial's pages
--- leave room. A page that shows something there marks another place with a node of this name.
highlights.REPLAY_SPOT, highlights.REPLAY_AT = "tutorial_replay", { 584, ui.FOOTER + 60 }

local MARGIN = 6

--- The arrows that have to stand in narrow gaps, beside what they point at and off every word around it.
highlights.SMALL_ARROW, highlights.MEDIUM_ARROW = 40, 56
local SMALL, MEDIUM = highlights.SMALL_ARROW, highlights.MEDIUM_ARROW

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
    -- Up at the level from below its right end, off the page's title.
    over(18, around(144, ui.HEIGHT - 48, 260, 76), { { 250, ui.HEIGHT - 92, -1, size = MEDIUM } }),
    over(19, around(456, ui.HEIGHT - 48, 344, 50)),
    footer_button(13, 1), footer_button(14, 2), footer_button(15, 3), footer_button(12, 4), footer_button(16, 5),
    over(21, around(320, 260, 270, 124)),
  }
end

--- The row `index` of a list of banners whose first one ends at `top`. `arrows` as for a highlight.
local function banner(number, top, index, arrows)
  return over(number, around(320, top - 52 - index * 118, 584, 104), arrows)
end

local function deck()
  local row_y, grid_top = 606, 676
  -- The sort buttons over the grid leave room at their left and between them: the arrows there point down at the
  -- grid, and at a member of its first row who is not in the deck yet. Those of the deck point up at it from below,
  -- clear of its trait and of the sorts' names.
  local beside_sorts, between_sorts = 80, 303
  local side_buttons_bottom = decks.EDITOR_Y - 48 - MARGIN
  return {
    banner(20, 962, 0),
    -- The whole row, because whoever is in the deck already cannot be chosen.
    over(23, around(320, row_y, cells.STEP * 5, cells.STEP),
      { { between_sorts, row_y + cells.STEP / 2, size = MEDIUM } }),
    over(25, { 16, 182, 608, grid_top - 182 }, { { beside_sorts, grid_top, size = MEDIUM } }),
    over(26, around(602, decks.EDITOR_Y, 64, 96), { { 602, side_buttons_bottom, -1, size = MEDIUM } }),
    over(27, around(38, decks.EDITOR_Y, 64, 96), { { 38, side_buttons_bottom, -1, size = MEDIUM } }),
    over(28, around(320, decks.EDITOR_Y - 23, decks.WIDTH, decks.HEIGHT + 46),
      { { beside_sorts, decks.EDITOR_Y - 23 - (decks.HEIGHT + 46) / 2 - MARGIN, -1, size = MEDIUM } }),
    -- Leaves the page free, walls and all, and only keeps the player off the footer.
    over(29, { (ui.WIDTH - ui.WIDE) / 2 - 20, ui.FOOTER, ui.WIDE + 40, ui.HEIGHT }, {}),
  }
end

local function training()
  -- The five parameters stand right above the footer's panels, with their names along their tops: the arrows that
  -- point down at a panel stand small in a gap between two of them, over no name and no number. `gap` counts from
  -- the left.
  local function between_params(gap)
    return ui.WIDTH / 2 + (gap - 1.5) * 125
  end
  local function panel(number, x, y, width, height, gap)
    local arrows = gap and { { between_params(gap), ui.FOOTER + y + height / 2, size = SMALL } }
    return over(number, around(x, ui.FOOTER + y, width, height), arrows)
  end
  -- The buttons under the menus: the arrows stand between two menus, below their names.
  local function under_menus(number, x, width, arrow_x)
    return over(number, around(x, ui.FOOTER + 46, width, 72), { { arrow_x, ui.FOOTER + 82, size = SMALL } })
  end
  local picked_x, picked_y = 320 - 2 * cells.STEP, 822
  return {
    -- From above, left of the sort buttons, where no other face is.
    over(37, around(picked_x, picked_y, 110, 110), { { picked_x, picked_y + 55 + MARGIN, size = MEDIUM } }),
    panel(31, 126, 184, 224, 184, 0),
    panel(40, 320, 184, 612, 190, 1),
    under_menus(32, 422, 408, 423),
    panel(41, 320, 146, 236, 236, 1),
    -- The panel that names the step while it plays, framed whole; there is nothing to touch.
    over(38, around(320, ui.FOOTER + 202, 560, 144), {}),
    under_menus(42, 112, 196, 205),
    -- From below, as the rest button stands right above it: off the end of the help's words.
    over(43, around(340, ui.FOOTER + 76, 186, 128), { { 426, ui.FOOTER + 12, -1, size = SMALL } }),
    panel(36, 320, 184, 612, 184, 1),
    panel(33, 113, 184, 198, 184, 0), panel(34, 320, 184, 198, 184, 1), panel(35, 527, 184, 198, 184, 3),
    -- The game only ever hides this one; the confirmation dialog shows its own.
    ui.veil { 45 },
  }
end

function highlights.pages()
  -- The stages' banner from above, right of the page's title, and the matches' from below: each off the other's words.
  return { home(), deck(), training(), banner(46, 952, 0, { { 480, 952 + MARGIN, size = MEDIUM } }),
    banner(47, 952, 1, { { 320, 952 - 118 - 104 - MARGIN, -1, size = MEDIUM } }) }
end

return highlights
