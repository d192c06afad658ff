-- The root layout, which holds every screen. It is as wide as the wide design; the narrow one shows its middle.
local art, bars, palette, ui = require "art", require "bars", require "palette", require "ui"
local highlights = require "highlights"

bake.bundled()

local MARGIN = (ui.WIDE - ui.WIDTH) // 2

local function middle(spec)
  spec.at, spec.size = { MARGIN, 0 }, { ui.WIDTH, ui.HEIGHT }
  return ui.layer(spec)
end

local function ring(side)
  local center = side / 2
  local line = { stroke = palette.white, width = 6, opacity = 0.6 }
  return {
    art.circle(center, center, center - 24, line),
    art.circle(center, center, center - 74, line),
    art.each(0, 7, function(index)
      local star = art.star(0, 24 - center, 22, art.flat(palette.white))
      return art.group { x = center, y = center, rotate = index * 45, star }
    end),
  }
end

local function wall(width, height)
  local colors = { palette.pink, palette.sky, palette.sun, palette.lime }
  return {
    art.fill(width, height, art.gradient(palette.deep_violet, palette.night)),
    art.each(0, 9, function(index)
      local y = 56 + index * 114
      return index % 2 == 0 and art.sparkle(width / 2, y, 12, palette.violet)
        or art.group { x = width / 2, y = y, rotate = index * 50, opacity = 0.6,
          art.capsule(0, 0, 24, colors[index // 2 % #colors + 1]) }
    end),
  }
end

ui.layout("MainScene.csb", ui.root {
  size = { ui.WIDE, ui.HEIGHT },
  middle { "bg",
    ui.backdrop {},
    ui.sprite { "right", svg = ring, size = 400, at = { 560, 900 } },
    ui.sprite { "left", svg = ring, size = 400, at = { 70, 300 } },
  },
  ui.particles { "particle", file = "twinkle.plist" },
  middle { "main" },
  middle { "header", visible = false, bars.header() },
  middle { "footer", visible = false, bars.footer() },
  ui.image { "left_wall", svg = wall, size = { MARGIN, ui.HEIGHT }, left = 0, touch = true },
  ui.image { "right_wall", svg = wall, size = { MARGIN, ui.HEIGHT }, right = 0, touch = true },
  ui.layer { "wall_bg",
    ui.rect { fill = palette.ink, left = MARGIN - 4, width = 4 },
    ui.rect { fill = palette.ink, right = MARGIN - 4, width = 4 },
  },
  -- A pressed button drops to z 1, so the highlights in here must stay at z 0. They stand over the walls, which
  -- their dimming reaches as a dialog's does.
  middle { "tutorial", visible = false,
    highlights.pages(),
    ui.group { highlights.REPLAY_SPOT, at = highlights.REPLAY_AT },
    ui.replay_button { at = highlights.REPLAY_AT, visible = false },
  },
  ui.dim { "popup_bg", visible = false },
  -- The dialogs show only the middle, so that nothing which overflows it lands on the walls; only their grey
  -- backings reach past it and dim the walls too.
  middle { "popup", clip = true },
  ui.rect { "white", fill = palette.white, visible = false },
  ui.touch_area { "block", visible = false },
  ui.touch_area { "tap", swallow = false },
})

ui.layout("Header.csb", ui.screen { bars.header() }, {
  start = { ui.slide_in("page_title", { from = "left", distance = 240 }) },
})

ui.layout("Footer.csb", ui.screen { bars.footer() }, {
  start = { ui.slide_in("help", { distance = 320, frames = 30 }), ui.fade_out("help", { delay = 580, frames = 20 }) },
})
