local art, palette, ui = require "art", require "palette", require "ui"

-- Where the deck's members stand; the leader is in the middle.
local PLACES = { { 320, 392 }, { 100, 336 }, { 540, 336 }, { 178, 486 }, { 462, 486 } }

ui.layout("Home.csb", ui.screen {
  ui.sprite { "room", picture = "home_room.jpg" },
  ui.group { "area", box = { 80, 336, 480, 180 }, anchor = { 0, 0 } },
  ui.each(0, 4, function(slot) return ui.group { "chara_pos_" .. slot, size = 1, at = PLACES[slot + 1] } end),
  ui.group { "tv", size = 110, at = { 574, 690 }, visible = false,
    ui.picture_button { "button", size = 110, svg = art.emoji("📺", 55, 55, 104) },
    ui.sprite { "icon", size = 52, at = { 2, 96 }, svg = art.burst(26, 26, 24, 17, 10, { fill = palette.sun, width = 3 })
      .. art.text("!", 26, 26, 28, palette.red) },
  },
  ui.group { "chara" },
  ui.round_button { "news_button", emoji = "📰", text = "お知らせ", at = { 574, 960 } },
  ui.round_button { "present_button", emoji = "🎁", text = "プレゼント", at = { 574, 840 },
    ui.badge { "badge", label = "num", text = "0", right = -10, top = -8, visible = false },
  },
  ui.list { "banner_list", horizontal = true, box = { 0, 184, 640, 112 }, spacing = 14, padding = 30 },
  ui.rect { "message_home_bg", fill = palette.alpha(palette.ink, 0.3), visible = false },
}, {
  start = {
    ui.stagger({ "news_button", "present_button" }, ui.pop_in, { gap = 5 }),
    ui.slide_in("banner_list", { from = "right" }),
  },
})

ui.layout("banner.csb", ui.root { size = { 540, 108 },
  ui.picture_button { "button", size = { 540, 108 }, ui.group { "mask_data", box = { 14, 8, 508, 92 } } },
})
