-- Every kind of widget on one screen. The game never opens it; tools/playtest/fixtures/Gallery.cpp does.
local ui = require "ui"
local palette = require "palette"

local CLUBS = { "アニメ", "アイドル", "ゲーム", "鉄道", "カメラ", "まんが", "ロボット", "コスプレ", "歴史", "フィギュア" }
local PAGES = { { "🎮", "あそぶ" }, { "💪", "そだてる" }, { "🎰", "あつめる" } }

ui.layout("Gallery.csb", ui.screen {
  ui.backdrop { style = "sky" },
  ui.label { "heading", text = "ソウルカプセルの部品図鑑", size = 40, y = 1084 },
  ui.panel { "stage", box = { 16, 770, 608, 270 },
    ui.group { "figure", at = { 130, 24 }, size = 1 },
    ui.bubble { "status", text = "ようこそ！", size = { 330, 68 }, right = 24, top = 20, tail = 50 },
    ui.gauge { "gauge", percent = 0, size = { 220, 24 }, at = { 370, 130 }, style = "pink" },
    ui.bitmap_text { "count", font = "fonts/font_number2.fnt", text = "0", at = { 540, 130 } },
    ui.button { "cheer_button", text = "応援する", size = { 240, 76 }, at = { 380, 56 } },
    ui.icon { "star", emoji = "⭐", size = 56, at = { 548, 56 } },
  },
  ui.edit_box { "name", placeholder = "名前を入力", max_length = 8, y = 716 },
  ui.panel { "clubs", box = { 16, 330, 296, 330 },
    ui.list { "list", inset = 8,
      ui.each(1, #CLUBS, function(i)
        return ui.row { "club_" .. i, size = { 260, 72 }, style = "pale_sky", ui.text { "text", text = CLUBS[i] } }
      end),
    },
  },
  ui.panel { "book", box = { 328, 330, 296, 330 },
    ui.pages { "pages", inset = 8,
      ui.each(1, #PAGES, function(i)
        return ui.group { "page_" .. i, size = { 280, 314 },
          ui.icon { emoji = PAGES[i][1], size = 150, y = 190 },
          ui.label { "text", text = PAGES[i][2], size = 40, color = palette.sun, y = 60 },
        }
      end),
    },
  },
  ui.panel { "paper", box = { 16, 110, 608, 204 }, ui.group { "web", inset = 10 } },
  ui.button { "close_button", text = "閉じる", style = "cancel", y = 56 },
}, {
  start = { ui.slide_in "clubs", ui.slide_in("book", { from = "right" }), ui.pop_in "stage" },
  cheer = { ui.spin("star", { frames = 30 }), ui.event(15, "peak") },
})
