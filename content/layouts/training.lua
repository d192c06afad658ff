-- The training screen. From the top: header, room, the five parameters, and a footer whose panels take turns.
local art, palette, stage, ui = require "art", require "palette", require "training_stage", require "ui"
local highlights = require "highlights"

local W = ui.WIDTH
local FOOTER_HEIGHT, PARAMS_HEIGHT, HEADER_HEIGHT = 286, 84, 160
local PARAMS_Y = ui.FOOTER + FOOTER_HEIGHT
local ROOM_Y = PARAMS_Y + PARAMS_HEIGHT

local function number(name, caption, box)
  return {
    ui.panel { style = "shade", radius = 20, box = box },
    ui.text { text = caption, size = 17, color = palette.pale_sky, left = box[1] + 12, y = box[2] + box[4] / 2 },
    ui.text { name, text = "0", size = 25, color = palette.white, align = "right",
      box = { box[1] + 48, box[2], box[3] - 60, box[4] }, wrap = false },
  }
end

local function calendar(width, height)
  return {
    art.clip(art.plate(width, height, 16), { art.fill(width, height, palette.cream),
      art.rect(0, 0, width, 38, 0, art.flat(palette.sky)) }),
    art.rect(2, 2, width - 4, height - 4, 14, {}),
  }
end

local function header()
  return ui.group { "traning_header", box = { 0, ui.HEIGHT - HEADER_HEIGHT, W, HEADER_HEIGHT },
    ui.sprite { "bg", picture = "traning/header.png", size = { W, HEADER_HEIGHT } },
    ui.sprite { svg = calendar, box = { 10, 14, 116, 136 } },
    ui.label { "shiki", text = "winter", size = 21, at = { 68, 131 }, width = 104 },
    ui.text { "turn_month", text = "1", size = 48, color = palette.pink, align = "right", box = { 14, 54, 74, 60 },
      wrap = false },
    ui.text { text = "月", size = 22, at = { 102, 76 } },
    ui.text { text = "第", size = 21, at = { 42, 37 } },
    ui.text { "turn_week", text = "1", size = 28, at = { 68, 38 } },
    ui.text { text = "週", size = 21, at = { 94, 37 } },

    ui.label { "name", size = 28, left = 140, width = 270, y = 130 },
    ui.sprite { "rare", picture = "panel_button_rare1.png", size = { 112, 32 }, left = 414, y = 130 },
    ui.label { text = "Lv", size = 20, at = { 546, 126 } },
    ui.label { "level", text = "1", size = 34, color = palette.sun, left = 564, width = 66, y = 131 },
    ui.label { "level_max", text = "MAX", size = 25, color = palette.sun, left = 564, width = 70, y = 129,
      visible = false },

    ui.panel { style = "flat", radius = 20, box = { 138, 60, 226, 42 } },
    ui.text { "description", size = 23, box = { 148, 60, 206, 42 }, wrap = false },
    number("atk", "攻撃", { 372, 60, 122, 42 }),
    number("hp", "HP", { 502, 60, 128, 42 }),

    ui.label { text = "行動力", size = 23, left = 142, y = 32 },
    ui.panel { style = "ink", radius = 16, box = { 228, 14, 402, 36 } },
    ui.each(0, 9, function(index)
      return ui.sprite { "cost_" .. index, picture = "traning/cost_center.png", box = { 234 + index * 39, 19, 39, 26 } }
    end),

    ui.round_button { "event_button", emoji = "🚩", text = "イベント", size = 76, font_size = 18, at = { 590, -48 },
      ui.group { "mask_data", size = 46 } },
    ui.round_button { "fast_button", emoji = "⏩", text = "高速", size = 76, font_size = 18, at = { 590, -144 },
      ui.badge { "on", text = "ON", size = { 52, 32 }, font_size = 17, right = -8, top = -6, visible = false } },
  }
end

local function gain_badge()
  return ui.panel { "up", style = "pink", radius = 20, size = { 84, 40 }, at = { 60, 92 }, visible = false,
    ui.label { "up", text = "+0", size = 25, width = 74 } }
end

local function params()
  return ui.group { "traning_param", box = { 0, PARAMS_Y, W, PARAMS_HEIGHT },
    ui.sprite { "bg", picture = "traning/param_bg.png", size = { W, PARAMS_HEIGHT } },
    ui.grid({ count = 5, step = 125, center = { W / 2, 39 } }, function(index, at)
      return ui.sprite { "param_" .. index, picture = ("traning/tmenu_%d.png"):format(index), size = { 120, 72 },
        at = at, ui.text { "param", text = "0", size = 29, width = 104, y = 23 }, gain_badge() }
    end),
  }
end

--- A large button with its picture above its words. `place` gives its name, size and position.
local function tile(place, color, emoji, words)
  place.svg = function(width, height)
    local large = height > 150
    return { art.button(width, height, color, 24), art.emoji(emoji, width / 2, height * 0.36, height * 0.46),
      art.text(words, width / 2, height * 0.75, large and 34 or 26, { max_width = width - 24 }) }
  end
  return ui.picture_button(place)
end

local function back_button(box)
  return ui.button { "return_button", style = "cancel", text = "戻る", box = box }
end

local TILE = { 186, 128 }

-- These two swell inside a holder, so that what is written beside them stays put.
local function held_tile(name, at, color, emoji, words, extras)
  return ui.group { name, size = TILE, at = at,
    ui.group { "head", tile({ "button", size = TILE }, color, emoji, words) }, extras }
end

local function note(name)
  return ui.label { name, size = 19, color = palette.sun, right = 10, y = 110 }
end

local function panel(name, children)
  return ui.layer { name, visible = false, children }
end

local function home_panel()
  return panel("main", {
    tile({ "traning_button", box = { 14, 92, 224, 184 } }, palette.pink, "🏋️", "特訓"),
    back_button { 14, 12, 224, 72 },
    held_tile("rest_button", { 340, 212 }, palette.green, "🛌", "休む", { note "text", note "time_text" }),
    held_tile("out_button", { 534, 212 }, palette.orange, "🚶", "外出", {
      note "text", ui.badge { label = "num", text = "0", right = -6, top = -6, visible = false },
    }),
    tile({ "powerup_button", size = TILE, at = { 340, 76 } }, palette.sky, "🔥", "パワーアップ"),
    tile({ "goods_button", size = TILE, at = { 534, 76 } }, palette.sun, "🎁", "グッズ"),
  })
end

local function powerup_panel()
  local function choice(name, x, color, emoji, words)
    return tile({ name, size = { 198, 184 }, at = { x, 184 } }, color, emoji, words)
  end
  return panel("powerup", {
    choice("card_button", 113, palette.orange, "🎴", "カード装備"),
    choice("skillup_button", 320, palette.pink, "💪", "能力UP"),
    choice("tlvup_button", 527, palette.sky, "📜", "特訓LvUp"),
    back_button { 14, 12, 198, 72 },
  })
end

local function menu_button(index, at)
  local size = { 200, 92 }
  return ui.group { "menu_button_" .. index, size = size, at = at,
    ui.group { "button",
      ui.row { "menu_button", size = size,
        ui.panel { "select", style = "sun", radius = 20, visible = false },
        ui.sprite { "icon", picture = "traning/traning_000_0.png", size = 52, left = 10 },
        ui.text { "text", size = 24, left = 66, width = 126, y = 64 },
        ui.text { "lv", size = 20, color = palette.deep_violet, left = 66, width = 66, y = 28 },
        ui.list { "cost_list", horizontal = true, spacing = 0, padding = 0, box = { 160, 15, 200, 26 }, touch = false },
        ui.pill { "coin_use", emoji = "🪙", label = "coin", size = { 104, 34 }, font_size = 19, left = -4, top = -12,
          visible = false },
      },
    },
  }
end

local function choice_panel()
  return panel("traning", {
    ui.grid({ count = 6, columns = 3, step = { 206, 97 }, center = { W / 2, 184 } }, menu_button),
    back_button { 14, 10, 196, 72 },
    ui.picture_button { "decide_button", picture = "traning/decide.png", box = { 218, 10, 408, 72 } },
  })
end

local function push_button(side)
  local center = side / 2
  return {
    art.circle(center, center + 4, center - 6, palette.ink), art.circle(center, center - 4, center - 6, palette.sun),
    art.circle(center, center - 4, center - 20, art.gradient("#ff8fb8", palette.pink, "#e63e82")),
    art.ellipse(center, 56, 54, 22, art.flat(palette.white, 0.3)), art.text("PUSH!", center, center - 2, 48),
  }
end

local function step_panel()
  return panel("traning_now", {
    ui.group { "push", size = 236, at = { W / 2, 146 },
      ui.rays { size = 300 },
      ui.group { "push_head", ui.picture_button { "button", svg = push_button, size = 236 } } },
    back_button { 14, 10, 160, 72 },
  })
end

-- Where 「TAP!」 stands while a step plays: in the footer, under the panel that names the step.
local TAP_Y = 64

-- While a step plays, the footer names it and shows its picture.
local function under_way_panel()
  return ui.panel { "under_way", style = "night", box = { 40, TAP_Y + 66, W - 80, 144 }, visible = false,
    ui.cell { "frame", box = { 22, 22, 100, 100 }, touch = false,
      ui.sprite { "icon", picture = "traning/traning_000_0.png", size = 80 } },
    ui.label { "caption", size = 40, align = "left", left = 148, width = W - 80 - 172, y = 94, shrink = true },
    ui.label { "now", text = "ただいま実行中…", size = 26, color = palette.sun, left = 148, y = 42 },
  }
end

local function footer_ground(width, height)
  return { art.fill(width, height, art.gradient(palette.deep_violet, palette.night)),
    art.dots(width, height, 48, 5, palette.white, 0.07), art.line(0, 1, width, 1) }
end

local function footer()
  local arrow = art.polygon({ 4, 4, 36, 4, 20, 28 }, palette.pink)
  return ui.group { "traning_footer", box = { 0, ui.FOOTER, W, FOOTER_HEIGHT },
    ui.sprite { svg = footer_ground, inset = { 0, 0, 0, -ui.FOOTER } },
    under_way_panel(), home_panel(), powerup_panel(), choice_panel(), step_panel(),
    ui.panel { "message", radius = 20, inset = { 8, 4, 8, 2 }, visible = false,
      ui.list { inset = { 22, 8, 18, 6 }, spacing = 0, padding = 0, centered = false },
      ui.sprite { "page", svg = arrow, size = { 40, 32 }, right = 16, bottom = 12, visible = false } },
    ui.touch_area { "no_tap", inset = { 0, 0, 0, -ui.FOOTER }, visible = false },
    ui.touch_area { "lock", box = { 0, -ui.FOOTER, W, ui.HEIGHT }, visible = false },
  }
end

ui.layout("Traning.csb", ui.screen {
  ui.list { spacing = 0, padding = 0, touch = false },
  ui.return_button { visible = false },
})

ui.layout("TraningHead.csb", ui.screen {
  stage.room { left = 0, bottom = ROOM_Y },
  -- The tutorial's replay button, over the bookshelf: the panels take the bottom right.
  ui.group { highlights.REPLAY_SPOT, at = { 60, ROOM_Y + 250 } },
  header(),
  params(),
  footer(),
  ui.group { "tap_head", box = { 0, ui.FOOTER, W, ui.HEIGHT - ui.FOOTER - HEADER_HEIGHT }, visible = false,
    ui.group { "tap_bg", size = { 320, 120 }, y = TAP_Y,
      ui.icon { emoji = "👆", size = 84, left = 10 },
      ui.label { text = "TAP!", size = 68, color = palette.sun, left = 110 } },
    ui.touch_area { "tap" },
  },
})

local panels = {}
for _, name in ipairs { "main", "powerup", "traning", "traning_now" } do
  panels["open_" .. name] = { ui.show(name), ui.slide_in(name, { from = "bottom", distance = 70, ease = "backOut" }) }
  panels["close_" .. name] = { ui.slide_out(name, { to = "bottom", distance = 70, frames = 12 }), ui.hide(name, 12) }
end
ui.layout("TraningFooter.csb", ui.screen { footer() }, panels)

local function badge_track(property, keys)
  return ui.track("", property, keys)
end

local AT_REST = { badge_track("y", { { 0, 92 } }), badge_track("scale", { { 0, 1 } }),
  badge_track("opacity", { { 0, 255 } }) }

ui.layout("TraningPowerup.csb", ui.root { size = { 120, 72 }, gain_badge() }, {
  init = AT_REST,
  up_param = { AT_REST, badge_track("y", { { 25, 100, "inOut" }, { 50, 92, "inOut" } }) },
  up = {
    AT_REST,
    badge_track("y", { { 14, 160, "out" }, { 28, 160 }, { 40, 28, "in" } }),
    badge_track("scale", { { 14, 1.4, "backOut" }, { 28, 1.4 }, { 40, 0.6 } }),
    badge_track("opacity", { { 34, 255 }, { 40, 60 } }),
  },
})
