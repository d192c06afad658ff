-- The draw screen and the reveal.
local art, cells, palette, ui = require "art", require "cells", require "palette", require "ui"

local PAGE = { 640, 790 }

local function arrow(name, x, degrees)
  return ui.sprite { name, size = 60, at = { x, 740 }, svg = art.arrow(30, 30, 56, palette.sun, degrees) }
end

local function draw_button(name, style, x)
  return ui.button { name, style = style, size = { 270, 124 }, at = { x, 88 },
    ui.label { "description", size = 32, width = 240, height = 100, align = "center", valign = "center", y = 64 },
  }
end

ui.layout("GachaTop.csb", ui.screen {
  ui.backdrop { style = "violet" },
  ui.pages { "page", box = { 0, 172, PAGE[1], PAGE[2] } },
  arrow("left", 56, 90),
  arrow("right", 584, -90),
})

ui.layout("GachaTopMain.csb", ui.root { size = PAGE,
  ui.sprite { "banner", size = { 560, 400 }, top = 6, ui.group { "mask_data", box = { 16, 10, 524, 380 } } },
  ui.panel { box = { 40, 172, 560, 196 } },
  ui.text { "description", size = 26, box = { 64, 250, 512, 104 }, align = "center", valign = "center" },
  ui.text { "name", size = 22, color = palette.violet, left = 68, y = 218, width = 330 },
  ui.group { "desc", size = { 160, 64 }, at = { 502, 218 },
    ui.button { "desc_button", text = "詳細", style = "sky", size = { 160, 64 }, font_size = 26 },
  },
  draw_button("normal_button", "sky", 176),
  draw_button("ten_button", "confirm", 464),
})

ui.layout("Gacha.csb", ui.screen {
  ui.rect { fill = palette.alpha(palette.night, 1), box = { -107, 0, 854, 1136 } },
  ui.group { "gacha", size = 1, at = { 320, 640 } },
  ui.touch_area { "gacha_button" },
  ui.group { "result", visible = false,
    ui.panel { "board", box = { 24, 60, 592, 290 } },
    ui.sprite { "rare", size = { 224, 64 }, at = { 160, 356 } },
    ui.text { "name", size = 40, left = 56, y = 290, width = 420 },
    ui.text { "lv_caption", text = "Lv", size = 24, color = palette.violet, at = { 516, 286 } },
    ui.text { "lv", size = 40, color = palette.violet, left = 538, y = 290, width = 60 },
    ui.text { "description", size = 27, box = { 56, 96, 528, 156 }, align = "left", valign = "top" },
    ui.label { "hint", text = "タップで次へ", size = 26, y = 30 },
    ui.touch_area { "all_button" },
  },
  -- The grid stands on the draw's own backdrop, which hides the last reveal and its heading.
  ui.group { "main", visible = false,
    ui.backdrop { style = "violet" },
    ui.touch_area {},
    cells.board { 16, 400, 608, 410 },
    ui.title_tab { text = "ガチャの結果", y = 836 },
    ui.button { "return_button", text = "閉じる", y = 320 },
  },
}, {
  start = {
    ui.fade_in("result", { frames = 10 }),
    ui.pop_in("result/rare", { from = 2, delay = 6 }),
    ui.slide_in("result/name", { from = "right", distance = 80 }),
  },
})
