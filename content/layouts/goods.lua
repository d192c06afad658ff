-- The lists of goods, their detail page and dialog, and the shop.
local art, bars, cells, palette, ui = require "art", require "bars", require "cells", require "palette", require "ui"

local SORTS = { "入手順", "レア度順" }

ui.layout("GoodsLine.csb", cells.line { mark_size = 60 })

ui.layout("SellGoods.csb", ui.screen {
  cells.grid { sorts = SORTS, bottom = cells.ABOVE_SELL_BAR },
  cells.sell_bar("🪙", "売却"),
})

ui.layout("GoodsCollection.csb", ui.screen { cells.grid { sorts = SORTS } })

ui.layout("TraningGoodsList.csb", ui.screen {
  ui.backdrop { style = "sun" },
  ui.banner { text = "グッズを使う" },
  cells.grid { sorts = SORTS },
  ui.panel { "hint", style = "night", size = { 608, 64 }, y = 132,
    ui.label { "text", text = "使いたいグッズを長押ししてください", size = 26 },
  },
})

-- The game colours the numbers yellow or dark blue, so the ground is a middle tone and the outline thin.
-- The longest note of an item fits on one line; five gains break after the fourth, not between a name and its
-- number.
local function effect_text(left, top, size, width)
  return ui.label { "param", size = size, left = left, width = width, top = top, bottom = 0, valign = "top",
    outline = 1.5 }
end

local function section(name, title, box, content)
  return ui.panel { name, box = box,
    ui.chip { "caption", text = title, style = "violet", left = 20, top = -14 },
    content,
  }
end

local function stage(width, height)
  local board = art.plate(width, height, 26, art.radial(palette.white, palette.pale_sky))
  return { board, art.clip(board, art.rays(width / 2, height / 2, width, 14, palette.sky, 0.14)),
    art.plate(width, height, 26, {}) }
end

ui.layout("GoodsInfo.csb", ui.screen {
  ui.backdrop {},
  ui.image { "stage", svg = stage, box = { 16, 636, 608, 236 } },
  ui.sprite { "icon", size = 220, y = 758 },
  ui.panel { "head", style = "violet", box = { 16, 882, 608, 76 },
    ui.label { "name", size = 32, left = 24, width = 420 },
    ui.sprite { "rare", size = { 168, 48 }, left = 466 },
  },
  section("desc_head", "説明", { 16, 466, 608, 148 },
    ui.text { "description", size = 26, inset = { 26, 30, 26, 10 }, align = "left", valign = "top" }),
  section("traning_param", "効果", { 16, 258, 608, 186 },
    { ui.well { style = "sky", inset = { 14, 28, 14, 14 } }, effect_text(32, 42, 28, 520) }),
  ui.panel { "status", style = "night", box = { 224, 184, 400, 62 },
    ui.label { text = "売却価格", size = 24, left = 24 },
    ui.icon { emoji = "🪙", size = 38, left = 146 },
    ui.text { "sell", text = "---", size = 30, color = palette.sun, right = 26, width = 176 },
  },
  ui.group { "header", bars.header() },
  ui.return_button { at = { 546, 1000 } },
})

ui.layout("GoodsPopup.csb", ui.screen {
  ui.dialog { size = { 580, 680 }, description = { inset = { 24, 470, 24, 128 } } },
  ui.image { "stage", svg = stage, size = { 524, 210 }, y = 750 },
  ui.sprite { "icon", size = 196, y = 753 },
  ui.well { "traning_param", style = "sky", size = { 524, 172 }, y = 546, effect_text(24, 24, 26, 476) },
})

ui.layout("GoodsShop.csb", ui.screen {
  ui.backdrop { style = "sun" },
  ui.sprite { "keeper", picture = "chara_adv101.png", size = { 240, 300 }, at = { 108, 918 } },
  ui.title_tab { "sign", text = "オタメイト", style = "pink", size = { 248, 64 }, left = 210, top = 104 },
  ui.bubble { "greeting", text = "いらっしゃいませ！\n育成や進化のおともにどうぞ！", size = { 412, 96 }, at = { 416, 904 },
    tail = 44 },
  ui.panel { "counter", style = "orange", box = { 8, 178, 624, 652 } },
  ui.list { "list", box = { 12, 186, 616, 636 } },
  ui.panel { "ng_out", size = { 520, 120 }, y = 520, visible = false,
    ui.text { "text", text = "ただいま商品を準備しています", size = 28 },
  },
  ui.return_button { at = { 546, 1000 } },
})

local function price(name, emoji)
  return ui.group { name, visible = false,
    ui.icon { emoji = emoji, size = 38, left = 16, y = 42 },
    ui.label { "text", size = 29, right = 18, width = 104, y = 43 },
  }
end

ui.layout("GoodsShopLine.csb", ui.root { size = { 592, 140 },
  ui.panel { radius = 20 },
  ui.well { style = "lilac", size = 116, left = 14 },
  ui.sprite { "icon", size = 116, left = 14 },
  ui.text { "name", size = 28, left = 144, width = 430, y = 110 },
  ui.text { text = "所持数", size = 19, color = palette.violet, left = 146, y = 66 },
  ui.text { "num", size = 28, left = 146, width = 90, y = 34 },
  ui.button { "desc_button", text = "詳細", style = "sky", size = { 124, 68 }, at = { 326, 48 } },
  ui.button { "buy_button", size = { 180, 76 }, at = { 488, 50 }, price("coin", "🪙"), price("point", "💎") },
  ui.panel { "sale", style = "red", radius = 16, size = { 124, 36 }, left = 10, bottom = 6,
    ui.bitmap_text { "sale_num", font = "fonts/level.fnt", at = { 30, 18 } },
    ui.label { text = "%OFF", size = 19, left = 50 },
  },
})
