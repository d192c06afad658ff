-- The cells in which characters and goods are listed, and the pages of such cells. art/cells.lua has their pictures.
local ui = require "ui"

local cells = {}

cells.STEP = 117
local SIDE = 100

--- "button_<index>/button/button": 112 points square, or less by `scale`. The inner button is the one to fill.
function cells.cell(index, at, scale, mark_size)
  return ui.group { "button_" .. index, size = SIDE, at = at,
    ui.group { "button", size = SIDE, scale = 1.12 * (scale or 1),
      ui.picture_button { "button", picture = "ota_ui_characard00.png", size = SIDE,
        ui.sprite { "icon", size = 90 },
        ui.group { "mask_data", box = { 8, 8, 80, 84 } },
        ui.sprite { "rare", size = { 98, 28 }, left = 2, top = 0 },
        ui.bitmap_text { "lv", font = "fonts/level.fnt", text = "", y = 19 },
        ui.sprite { "down_text", size = { 84, 26 }, y = 14, visible = false },
        ui.sprite { "text", size = mark_size or { 96, 48 }, visible = false },
        ui.sprite { "select", picture = "cell_select.png", size = 108, visible = false },
        ui.sprite { "new", picture = "cell_new.png", size = { 56, 26 }, right = -4, top = 24, visible = false },
      },
    },
  }
end

--- Five cells in a row about `center`.
function cells.row(center, scale, mark_size)
  return ui.grid({ count = 5, step = cells.STEP * (scale or 1), center = center }, function(index, at)
    return cells.cell(index, at, scale, mark_size)
  end)
end

--- The root of a list's row. `mark_size` is for refusal marks that are not the usual strip of words.
function cells.line(options)
  local row = cells.row({ cells.STEP * 2.5, cells.STEP / 2 }, 1, options and options.mark_size)
  return ui.root { size = { cells.STEP * 5, cells.STEP }, row }
end

--- "list_head" with its board "bg" and its "list", filling `box`.
function cells.board(box)
  return ui.group { "list_head", box = box,
    ui.panel { "bg" },
    ui.list { "list", inset = { 4, 8, 4, 8 }, spacing = 2, padding = 4 },
  }
end

--- "sort" with a "sort_button_<n>" for each of the captions; the last is at the right edge.
function cells.sort_buttons(captions, y)
  return ui.group { "sort",
    ui.each(1, #captions, function(index)
      local at = { 546 - (#captions - index) * 162, y }
      return ui.button { "sort_button_" .. index - 1, text = captions[index], style = "sky", size = { 156, 64 }, at = at }
    end),
  }
end

--- "main" as a grid expects it: the return button, the sort buttons if `sorts` names any, and the board under them.
--- { sorts =, top = (962), bottom = (182), visible = }
function cells.grid(options)
  local top, bottom = options.top or 962, options.bottom or 182
  local board_top = options.sorts and top - 70 or top
  return ui.group { "main", visible = options.visible,
    cells.board { 16, bottom, 608, board_top - bottom },
    options.sorts and cells.sort_buttons(options.sorts, top - 32) or false,
    ui.return_button { at = { 546, 1000 } },
  }
end

--- The bar under a grid that sells: "clear_button", the total "coin" after an `emoji`, and "sell_button".
--- Give the grid `bottom = cells.ABOVE_SELL_BAR`.
function cells.sell_bar(emoji, verb)
  local y = 222
  return {
    ui.button { "clear_button", text = "選択解除", style = "cancel", size = { 180, 72 }, left = 16, y = y },
    ui.panel { style = "night", size = { 196, 60 }, at = { 306, y }, ui.icon { emoji = emoji, size = 40, left = 14 } },
    ui.text { "coin", text = "0", size = 32, color = "#ffd23f", align = "right", width = 122, at = { 327, y } },
    ui.button { "sell_button", text = verb, size = { 208, 72 }, right = 16, y = y },
  }
end
cells.ABOVE_SELL_BAR = 268

return cells
