-- From the stage types to the map, and the replay of stories.
local art, bars, palette, ui = require "art", require "bars", require "palette", require "ui"

local function rows(bottom)
  return ui.list { "list", box = { 0, bottom, ui.WIDTH, 964 - bottom }, spacing = 14, padding = 12, centered = true }
end

local function ring(side)
  local center = side / 2
  return {
    art.circle(center, center, center - 30, { stroke = palette.white, width = 6, opacity = 0.7 }),
    art.each(0, 5, function(index)
      local color = ({ palette.pink, palette.sky, palette.sun })[index % 3 + 1]
      return art.group { x = center, y = center, rotate = index * 60, opacity = 0.35, art.capsule(0, 30 - center, 24, color) }
    end),
  }
end

local function town(width, height)
  local ground = height - 90
  return { art.group { opacity = 0.75, art.skyline(width, ground, ground - 10, 3) }, art.pavement(width, ground, height) }
end

local function portrait(number, x, flipped)
  return ui.sprite { picture = ("chara_adv%d.png"):format(number), size = { 240, 300 }, at = { x, 336 }, flip_x = flipped }
end

ui.layout("StageModeSelect.csb", ui.screen {
  ui.image { "town", svg = town, box = { 0, 160, ui.WIDTH, 340 } },
  portrait(110, 190, false),
  portrait(120, 450, true),
  ui.bubble { text = "今日はどこへ行きましょう？", size = { 380, 68 }, at = { 400, 536 }, tail = 240 },
  rows(584),
})

ui.layout("StageSelect.csb", ui.screen {
  ui.group { "bg", clip = true,
    ui.backdrop { style = "sun" },
    ui.sprite { "right", svg = ring, size = 420, at = { 540, 720 } },
    ui.sprite { "left", svg = ring, size = 420, at = { 100, 360 } },
  },
  ui.image { "town", svg = town, box = { 0, 160, ui.WIDTH, 340 } },
  rows(280),
  ui.return_button {},
  ui.button { "story_button", text = "あらすじ", emoji = "📖", style = "sky", size = { 260, 84 }, y = 230 },
})

local function stage_row(width, height)
  return {
    art.rect(2, 8, width - 4, height - 10, 24, palette.ink),
    art.rect(2, 2, width - 4, height - 10, 24, palette.cream),
    art.path(("M26 2h70l-16 %dh-54a24 24 0 0 1-24-24V26a24 24 0 0 1 24-24Z"):format(height - 10),
      art.gradient(palette.violet, palette.deep_violet)),
    art.capsule(45, height / 2 - 3, 24, palette.pink),
    art.path(("M%d %dl12 13l-12 13"):format(width - 38, height / 2 - 16), { stroke = palette.grey, width = 6 }),
  }
end

local function mark(name, text, style)
  return ui.chip { name, text = text, style = style, width = 112, right = 24, top = -10, visible = false }
end

ui.layout("StageSelectLine.csb", ui.root { size = { 568, 116 },
  ui.picture_button { "button", svg = stage_row, size = { 568, 116 }, opacity = 0,
    ui.text { "text", size = 34, left = 112, width = 404, y = 60 },
    mark("clear", "CLEAR", "green"),
    mark("next", "NEXT", "pink"),
  },
}, {
  start = { ui.slide_in "button" },
})

ui.layout("StageModeStory.csb", ui.screen {
  ui.backdrop { style = "pink" },
  ui.group { "list_head", box = { 16, 24, 608, 936 },
    ui.panel { style = "glass" },
    ui.list { "list", inset = { 4, 8, 4, 8 }, spacing = 10, padding = 12, centered = true },
  },
  ui.group { "header", bars.header() },
  ui.return_button {},
})

-- A spot's "w" and "h" count from the bottom-left corner of "map".
ui.layout("SpotMap.csb", ui.screen {
  ui.group { "map", box = { 0, 176, 640, 790 },
    ui.sprite { "shadow", size = { 640, 790 }, at = { 326, 359 } },
    ui.sprite { "bg", size = { 640, 790 } },
    ui.group { "stage" },
    ui.group { "menu" },
  },
  ui.return_button {},
})

-- The animation loops, and its first pass holds back the button.
ui.layout("NewSpot.csb", ui.screen {
  ui.group { "main",
    ui.window { size = { 540, 620 }, title = "新スポット発見！",
      ui.well { style = "lilac", radius = 20, inset = { 28, 56, 28, 232 } },
      ui.group { "shine", inset = { 28, 56, 28, 232 }, clip = true, ui.rays { "rays", size = 620, color = "#ffe36e" } },
    },
    ui.sprite { "spot", size = { 300, 270 }, y = 654 },
    ui.panel { "board", style = "violet", size = { 440, 72 }, y = 434, ui.label { "name", size = 34, width = 400 } },
    ui.button { "decide_button", text = "OK", size = { 240, 84 }, y = 330 },
  },
}, {
  start = { ui.bob("spot", { frames = 72 }), ui.pulse("rays", { frames = 72, scale = 1.25 }), ui.pulse("board", { frames = 72, scale = 1.03 }) },
})
