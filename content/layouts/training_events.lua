-- The lists of outings and of events, and the announcements of events.
local art, palette, ui = require "art", require "palette", require "ui"

local function list_screen(title, style, empty_name, empty_text)
  return ui.screen {
    ui.backdrop { style = style },
    ui.banner { text = title, y = 1084 },
    ui.return_button { at = { 550, 1084 } },
    ui.list { "list", box = { 0, 0, 640, 1036 }, spacing = 14, padding = 10 },
    ui.panel { empty_name, size = { 540, 200 }, visible = false, ui.text { text = empty_text, size = 26, inset = 20 } },
  }
end

--- "clear_item" on a dark ground, which its yellow numbers need.
local function rewards(x, y, width, height)
  return {
    ui.well { style = "ink", radius = 14, box = { x, y, width, height } },
    ui.text { text = "報酬", size = 20, color = palette.pale_sky, at = { x + 36, y + height - 24 } },
    ui.text { "clear_item", size = 22, color = palette.white, align = "left", valign = "top",
      box = { x + 72, y + 2, width - 82, height - 12 } },
  }
end

ui.layout("TraningOutPopup.csb", list_screen("外出", "mint", "ng_out", "今週は行ける場所がありません。\n週が進むと、行き先が変わります。"))

ui.layout("TraningOutLine.csb", ui.root { size = { 604, 264 },
  ui.panel {},
  ui.sprite { "icon", size = { 170, 153 }, at = { 98, 168 } },
  ui.text { "name", size = 30, left = 196, y = 226, width = 300 },
  ui.sprite { size = 72, at = { 554, 222 }, svg = art.burst(36, 36, 33, 27, 12, { fill = palette.sun, width = 3 }) },
  ui.text { "rank", size = 34, at = { 554, 222 } },
  ui.text { "cond", size = 20, color = palette.warning, left = 196, y = 176, width = 392 },
  rewards(190, 14, 400, 140),
  ui.button { "out_button", text = "出撃", size = { 164, 76 }, at = { 98, 52 } },
})

ui.layout("TraningEventPopup.csb", list_screen("イベント", "sun", "ng_event", "進行中のイベントはありません。\n週が進むと、何かが起こるかも？"))

ui.layout("TraningEventLine.csb", ui.root { size = { 604, 264 },
  ui.panel {},
  ui.text { "name", size = 30, left = 22, y = 226, width = 390 },
  ui.well { style = "lilac", radius = 20, box = { 424, 204, 166, 44 } },
  ui.text { text = "期限", size = 20, color = palette.violet, at = { 460, 226 } },
  ui.text { "turn", size = 24, color = palette.warning, width = 92, at = { 534, 226 } },
  ui.text { "clear", size = 23, align = "left", box = { 22, 128, 560, 72 } },
  rewards(14, 14, 420, 108),
  ui.button { "story_button", text = "あらすじ", style = "sky", size = { 148, 72 }, font_size = 24, at = { 516, 66 } },
})

local PANEL = { 580, 480 }

local function announcement(file, picture, headline, color, stamp)
  bake.picture("traning/" .. picture, PANEL[1], PANEL[2], art.join {
    art.clip(art.plate(PANEL[1], PANEL[2], 30), {
      art.fill(PANEL[1], PANEL[2], palette.cream), art.fill(PANEL[1], 116, color),
      art.stripes(PANEL[1], 116, 30, palette.white, 0.18, 50),
    }),
    art.line(2, 116, PANEL[1] - 2, 116), art.rect(2, 2, PANEL[1] - 4, PANEL[2] - 4, 28, {}),
    art.text(headline, PANEL[1] / 2, 60, 52),
  })
  ui.layout(file, ui.screen {
    ui.group { "main",
      stamp and ui.rays { "rays" } or false,
      ui.group { "event", size = PANEL, y = 600,
        ui.sprite { "bg", size = PANEL },
        ui.text { "name", size = 38, width = 520, y = 314 },
        ui.text { "clear", size = 26, box = { 30, 168, 520, 112 } },
        rewards(24, 24, 532, 132),
        stamp or false,
      },
      ui.touch_area { "tap", ui.label { "hint", text = "タップで次へ", size = 28, y = 300 } },
    },
  }, { start = { ui.pulse("main/tap/hint", { frames = 60 }) } })
end

local stamp = ui.sprite { "hanko", size = 170, at = { 484, 86 }, rotation = -14, svg = art.join {
  art.circle(85, 85, 78, { fill = palette.cream, stroke = palette.red, width = 9 }),
  art.circle(85, 85, 64, { stroke = palette.red, width = 3 }),
  art.text("達成", 85, 85, 52, { fill = palette.red, outline = 0 }),
} }

announcement("EventStart.csb", "event_start_bg.png", "イベント発生！", palette.sky)
announcement("EventFailed.csb", "event_failed_bg.png", "イベント失敗…", palette.grey)
announcement("EventClear.csb", "event_clear.png", "イベントクリア！", palette.pink, stamp)

-- Run on the announcement's "event": the stamp comes down.
ui.layout("TraningNewEvent.csb", ui.root { size = PANEL }, {
  hanko = {
    ui.track("hanko", "opacity", { { 0, 0 }, { 30, 0 }, { 42, 255 } }),
    ui.track("hanko", "scale", { { 30, 4 }, { 46, 1, "in" } }),
    external = true,
  },
})
