-- The numbers and controls of the battle screen: the status over the field, the bar under it, and the clock of a
-- networked battle.
local art, board, card_face = require "art", require "battle_board", require "card_face"
local palette, ui = require "palette", require "ui"

local hud = {}

local HP_Y, MARKS_Y = 858, 815
local BAR_HEIGHT = board.FIELD_BOTTOM - board.BAR_BOTTOM
local BAR_Y = board.BAR_BOTTOM + BAR_HEIGHT / 2
local END_TURN = { at = { ui.WIDTH / 2, BAR_Y - 9 }, size = { 188, 76 } }
--- The end-turn button's middle and size.
hud.END_TURN = END_TURN

-- `x` counts from the side's own edge of the screen.
local function from_edge(side, x)
  return side == 0 and x or ui.WIDTH - x
end

local function hit_points(side)
  local name, x = "p" .. side, from_edge(side, 147)
  return {
    ui.panel { style = "flat", at = { x, HP_Y }, size = { 274, 40 }, radius = 20 },
    ui.gauge { name .. "_hp_bar", style = side == 0 and "sky" or "red", at = { x, HP_Y }, size = { 260, 26 },
      reverse = side == 1 },
    ui.label { name .. "_hp", size = 24, at = { x - 7, HP_Y }, align = "right" },
    ui.label { name .. "_slash", text = "/", size = 22, at = { x, HP_Y } },
    ui.label { name .. "_hp_max", size = 20, at = { x + 8, HP_Y - 1 }, align = "left" },
  }
end

local function power_up(side)
  return ui.panel { "powerup_" .. side, style = "ink", at = { from_edge(side, 58), MARKS_Y }, size = { 96, 36 },
    ui.text { text = "得意", size = 19, color = palette.white, left = 13 },
    ui.sprite { "icon", size = 32, right = 5 },
  }
end

local function stock_count(side)
  local function pile(width, height)
    return art.group { x = width / 2, y = height / 2, scale = 0.18, rotate = -8, card_face.back("l") }
  end
  return ui.panel { side == 0 and "left_bg" or "right_bg", style = "ink", at = { from_edge(side, 155), MARKS_Y },
    size = { 86, 36 }, visible = false,
    ui.sprite { svg = pile, size = { 28, 34 }, left = 9 },
    ui.text { "stock_num", size = 21, color = palette.white, left = 38, right = 8 },
  }
end

local function menu_icon(side)
  return {
    art.circle(side / 2, side / 2, 27, palette.cream),
    art.each(-1, 1, function(i) return art.line(side / 2 - 12, side / 2 + i * 9, side / 2 + 12, side / 2 + i * 9) end),
  }
end

function hud.status()
  return {
    ui.layer { "status_0", ui.each(0, 1, function(side) return { hit_points(side), power_up(side) } end) },
    ui.each(0, 1, stock_count),
    ui.picture_button { "menu_button", svg = menu_icon, size = 72, y = HP_Y - 4 },
    -- The game sets the x of "auto".
    ui.chip { "baisoku", text = "倍速", style = "orange", at = { 57, MARKS_Y - 40 }, size = { 92, 34 }, visible = false },
    ui.chip { "auto", text = "オート", style = "green", at = { 155, MARKS_Y - 40 }, size = { 92, 34 }, visible = false },
  }
end

local function gauges(side)
  local name, color = side == 0 and "left" or "right", board.SIDES[side].color
  local at, size = { from_edge(side, 114), BAR_Y }, { 204, 88 }
  local function frame(width, height)
    return art.rect(2, 2, width - 4, height - 4, 16,
      { fill = palette.darken(palette.deep_violet, 0.55), stroke = color, width = 3 })
  end
  return {
    ui.image { name, svg = frame, at = at, size = size },
    ui.group { name .. "_head", at = at, size = size,
      ui.text { text = "行動力", size = 20, color = palette.white, left = 16, y = 62 },
      -- Changes are announced on its anchor, which is therefore the end nearer the middle of the screen.
      ui.text { "cost_num", size = 34, color = palette.sun, right = 16, width = 100, y = 62, align = "right",
        anchor = { 1 - side, 0.5 } },
      ui.text { text = "ソウル", size = 20, color = palette.white, left = 16, y = 25 },
      ui.text { "max_mana_num", size = 28, color = palette.white, right = 16, width = 100, y = 25, align = "right" },
    },
  }
end

local function bar_ground(width, height)
  return art.rect(-8, 2, width + 16, height - 4, 0, art.gradient(palette.violet, palette.deep_violet))
end

-- Covers the end-turn button between turns.
local function shutter(width, height)
  return {
    art.plate(width, height, 32, art.gradient(palette.deep_violet, palette.night)),
    art.capsule(38, height / 2, 15, palette.sky), art.capsule(width - 38, height / 2, 15, palette.red),
    art.text("VS", width / 2, height / 2, 40, palette.sun),
  }
end

function hud.bar()
  return ui.layer { "center",
    ui.layer { "center",
      ui.image { svg = bar_ground, box = { 0, board.BAR_BOTTOM, ui.WIDTH, BAR_HEIGHT + 2 } },
      ui.each(0, 1, gauges),
      ui.button { "button", text = "ターン終了", font_size = 27, at = END_TURN.at, size = END_TURN.size,
        disabled_picture = "ui/button_cancel_72.png" },
      ui.image { "shutter", svg = shutter, at = END_TURN.at, size = { END_TURN.size[1] + 4, END_TURN.size[2] + 4 } },
      ui.panel { "center_bg", style = "night", at = { ui.WIDTH / 2, board.FIELD_BOTTOM - 4 }, size = { 132, 36 },
        ui.text { text = "TURN", size = 19, color = palette.sun, left = 18 },
        ui.text { "turn", text = "1", size = 25, color = palette.white, left = 78, right = 12 },
      },
    },
    ui.group { "mask_data", at = { END_TURN.at[1], END_TURN.at[2] + 2 }, size = { 140, 56 } },
  }
end

function hud.versus()
  return ui.layer { "pvp", visible = false,
    ui.chip { "enemy", text = "相手が考え中…", style = "red", at = { 534, MARKS_Y - 42 }, size = { 192, 38 } },
    ui.panel { "wait_time", style = "night", at = { 558, MARKS_Y - 46 }, size = { 144, 46 }, visible = false,
      ui.icon { emoji = "⏱️", size = 30, left = 10 },
      ui.text { "time", size = 28, color = palette.sun, left = 42, right = 36, align = "right" },
      ui.text { text = "秒", size = 19, color = palette.white, right = 14 },
    },
  }
end

return hud
