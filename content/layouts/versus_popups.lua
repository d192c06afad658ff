-- The dialogs of the versus lobbies, and the fanfare for a new rank.
local art, decks, palette, ui = require "art", require "decks", require "palette", require "ui"

local function cross(side)
  local near, far = side * 0.34, side * 0.66
  return { art.circle(side / 2, side / 2, side / 2 - 3, palette.grey),
    art.line(near, near, far, far, palette.white, 8), art.line(near, far, far, near, palette.white, 8) }
end

local function clash(width, height)
  local x, y = width / 2, height / 2
  return {
    art.group { x = x - 150, y = y, rotate = -24, art.capsule(0, 0, 52, palette.sky) },
    art.group { x = x + 150, y = y, rotate = 24, art.capsule(0, 0, 52, palette.red) },
    art.burst(x, y, 76, 52, 12, palette.sun),
    art.text("VS", x, y, 56, palette.red),
  }
end

local function rule(name, caption, y, value)
  return ui.well { name, size = { 548, 64 }, y = y,
    ui.chip { text = caption, style = "violet", width = 140, left = 14 },
    ui.text { value.name, text = value.text, size = 25, align = "left", left = 172, width = 360 },
  }
end

-- A rank battle's panel covers the picture and the message that the other battles show.
ui.layout("PvpBattleStatusPopup.csb", ui.screen {
  ui.dialog { size = { 600, 820 }, description = { size = 24, inset = { 30, 212, 30, 536 } } },
  ui.image { "clash", svg = clash, size = { 440, 160 }, y = 848 },
  ui.panel { "pvp_rank", style = "night", radius = 20, size = { 548, 236 }, y = 808, visible = false,
    ui.sprite { "rank", size = 180, at = { 104, 138 } },
    ui.label { "rank_text", size = 26, align = "left", left = 206, width = 326, y = 194 },
    ui.label { "rank_text_title", text = "次のランク ▶", size = 24, color = palette.sun, left = 206, y = 110 },
    ui.sprite { "next_rank", size = 120, at = { 446, 108 } },
    ui.label { "end_time", size = 20, width = 510, y = 28 },
  },
  ui.group { "rule",
    rule("cond", "勝利条件", 644, { name = "description", text = "相手チームのHPを0にする" }),
    rule("num", "出撃制限", 572, { name = "num", text = "なし" }),
  },
  ui.text { text = "出撃するデッキ", size = 22, color = palette.deep_violet, y = 500 },
  ui.group { "up_deck", decks.list(392) },
  decks.arrows(392),
  ui.picture_button { "close_button", svg = cross, size = 72, at = { 590, 970 } },
})

local function field(name, caption, y, height)
  return ui.well { name, size = { 520, height }, y = y,
    ui.chip { text = caption, style = "violet", width = 128, left = 14, top = -16 },
    ui.text { "description", size = 26, inset = { 20, 20, 20, 8 } },
  }
end

ui.layout("PvpPlayerPopup.csb", ui.screen {
  ui.dialog { size = { 580, 600 } },
  field("name", "なまえ", 750, 88),
  field("comment", "コメント", 610, 132),
  ui.group { "friend",
    ui.button { "button", text = "フレンド申請", emoji = "🤝", style = "green", size = { 340, 84 }, y = 466 },
  },
})

local function headline(width, height)
  return art.text("RANK UP!", width / 2, height / 2, 92, art.gradient("#fff6c2", palette.sun, palette.orange))
end

ui.layout("RankUp.csb", ui.screen {
  ui.group { "main",
    ui.dim { fill = palette.night },
    ui.rays { "rays", y = 520 },
    ui.sprite { "headline", svg = headline, size = { 560, 130 }, y = 990 },
    ui.sprite { "rank_0", size = 130, y = 850 },
    ui.sprite { "arrow", picture = "ui/pointer.png", y = 740 },
    ui.sprite { "rank_1", size = 360, y = 510 },
    ui.label { "prompt", text = "タップして報酬を受け取る", size = 30, y = 220 },
    ui.touch_area { "tap" },
  },
}, {
  start = {
    ui.spin("rays", { frames = 720 }),
    ui.pulse("rank_1", { frames = 90, times = 8, scale = 1.06 }),
    ui.bob("arrow", { frames = 60, times = 12, distance = 8 }),
    ui.blink("prompt", { frames = 90, times = 8 }),
  },
})
