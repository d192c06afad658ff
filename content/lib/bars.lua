-- The header and the footer, for the root layout and for the pages that carry a header of their own.
local art, palette, ui = require "art", require "palette", require "ui"

local bars = {}

--- The footer's buttons from left to right; `name` is part of their pictures' names.
bars.FOOTER_BUTTONS = {
  { name = "home", emoji = "🏠", text = "ホーム" },
  { name = "otakatsu", emoji = "🗺️", text = "ヲタ活" },
  { name = "ota", emoji = "👥", text = "ヲタ" },
  { name = "battle", emoji = "💪", text = "育成" },
  { name = "gacha", emoji = "🎰", text = "ガチャ" },
  { name = "menu", emoji = "📋", text = "メニュー" },
}

local BUTTON_ROW = 128
local NUMBERS_Y = ui.HEIGHT - 48

local function violet_bar(width, height)
  return art.rect(-8, 2, width + 16, height - 4, 0, art.gradient(palette.violet, palette.deep_violet))
end

local function header_ground(width, height)
  local function pill(x, pill_width, emoji)
    return art.rect(x, 25, pill_width, 46, 23, art.flat(palette.ink, 0.55)) .. art.emoji(emoji, x + 25, 48, 34)
  end
  return {
    art.group { y = -4, violet_bar(width, height + 4) },
    art.circle(54, 48, 37, palette.sun),
    art.text("Lv", 54, 28, 17, { outline = 2.5 }),
    pill(104, 170, "⚡"),
    pill(284, 178, "🪙"),
    pill(472, 156, "💎"),
    art.text("/", 207, 47, 24, { outline = 0 }),
  }
end

local function number(name, left, width, align)
  return ui.text { name, text = "0", size = 26, color = palette.white, left = left, width = width, y = NUMBERS_Y,
    align = align or "right" }
end

--- What headerUpdate fills, laid out on a screen: ui.group { "header", bars.header() }.
function bars.header()
  return {
    ui.banner { width = 330 },
    ui.image { "bar", svg = header_ground, size = { ui.WIDTH, ui.HEADER }, top = 0, touch = true },
    ui.label { "level", text = "1", size = 31, outline = 4, at = { 54, NUMBERS_Y - 9 }, width = 60 },
    number("energy", 146, 53),
    number("energy_max", 215, 50, "left"),
    number("coin", 330, 118),
    number("ticket", 518, 96),
  }
end

function bars.footer()
  local row = { count = #bars.FOOTER_BUTTONS, step = 105, center = { ui.WIDTH / 2, BUTTON_ROW / 2 + 4 } }
  return {
    ui.rect { "help_strip", fill = palette.alpha(palette.ink, 0.8), box = { 0, BUTTON_ROW - 2, ui.WIDTH, 44 } },
    ui.text { "help", size = 22, color = palette.white, left = 18, width = 604, y = BUTTON_ROW + 21 },
    ui.image { "bar", svg = violet_bar, box = { 0, -4, ui.WIDTH, BUTTON_ROW + 4 }, touch = true },
    ui.grid(row, function(index, at)
      local picture = ("ota_ui_footericon_%s1.png"):format(bars.FOOTER_BUTTONS[index + 1].name)
      return ui.picture_button { "menu_" .. index, picture = picture, size = { 104, 124 }, at = at }
    end),
  }
end

return bars
