-- The pictures that the components share. art/common.lua bakes them; a component asks for the one that fits its size.
local art = require "art"
local palette = require "palette"

local skins = {}

skins.DIM = palette.alpha("#120e2b", 0.62)

local BUTTONS = {
  confirm = palette.pink,
  cancel = palette.grey,
  sky = palette.sky,
  sun = palette.sun,
  violet = palette.violet,
  green = palette.green,
  orange = palette.orange,
  red = palette.red,
  cream = palette.cream,
  disabled = "#5d5878",
}
local BUTTON_HEIGHTS = { 40, 52, 64, 72, 84, 100 }

local PLATES = {
  cream = palette.cream,
  white = palette.white,
  pale_sky = palette.pale_sky,
  sky = palette.sky,
  pink = palette.pink,
  sun = palette.sun,
  orange = palette.orange,
  red = palette.red,
  green = palette.green,
  grey = palette.grey,
  night = palette.night,
  violet = art.gradient(palette.violet, palette.deep_violet),
  glass = { fill = palette.alpha(palette.white, 0.6) },
  frame = {},
  selection = { stroke = palette.sun },
  -- These lie on another plate, and so have no outline.
  sand = art.flat(palette.sand),
  lilac = art.flat(palette.lilac),
  shade = art.flat(palette.ink, 0.55),
  ink = art.flat(palette.ink),
  flat = art.flat(palette.white),
}
local PLATE_RADII = { 6, 12, 16, 20, 26, 34 }

local BARS = {
  sky = palette.sky,
  pink = palette.pink,
  red = palette.red,
  sun = palette.sun,
  green = palette.green,
  orange = palette.orange,
  violet = palette.violet,
  white = palette.white,
}
local BAR_HEIGHTS = { 8, 12, 16, 20, 28, 40 }

local BACKDROPS = {
  sky = { "#bfe3ff", "#e9f6ff", 0.55 },
  pink = { "#ffd3e4", "#fff0e6", 0.55 },
  sun = { "#ffe9a8", "#fff6e0", 0.6 },
  mint = { "#c4f0dc", "#eefbf2", 0.6 },
  violet = { palette.violet, palette.deep_violet, 0.08 },
  night = { palette.night, "#3a2f7a", 0.05 },
}

local function check_style(styles, style)
  if not styles[style] then
    local names = {}
    for name in pairs(styles) do
      names[#names + 1] = name
    end
    table.sort(names)
    error(("there is no style %q; there are: %s"):format(style, table.concat(names, ", ")), 0)
  end
end

local function largest_within(sizes, limit)
  local best = sizes[1]
  for _, size in ipairs(sizes) do
    best = size <= limit and size or best
  end
  return best
end

-- Each of these returns a picture's name and its slice.

function skins.button(style, height)
  check_style(BUTTONS, style)
  height = largest_within(BUTTON_HEIGHTS, height)
  local half = height // 2
  return ("ui/button_%s_%d.png"):format(style, height), { half, half - 3, half, half + 1 }
end

function skins.plate(style, radius)
  check_style(PLATES, style)
  radius = largest_within(PLATE_RADII, radius)
  return ("ui/plate_%s_%d.png"):format(style, radius), { radius, radius, radius, radius }
end

function skins.bar(style, height)
  check_style(BARS, style)
  height = largest_within(BAR_HEIGHTS, height)
  return ("ui/bar_%s_%d.png"):format(style, height), { height // 2, 0, height // 2, 0 }
end

function skins.banner()
  return "ui/banner.png", { 8, 0, 40, 0 }
end

function skins.hole()
  return "ui/hole.png", { 24, 24, 24, 24 }
end

function skins.backdrop(style)
  check_style(BACKDROPS, style)
  return ("ui/backdrop_%s.png"):format(style)
end

local function bake_plate(name, style, radius)
  local side = radius * 2 + 8
  local flat = type(style) == "table" and style.stroke == false
  local svg = flat and art.rect(0, 0, side, side, radius, style) or art.plate(side, side, radius, style)
  if style == PLATES.violet then
    -- The gradient has to lie in the part that stretches.
    svg = art.plate(side, side + 120, radius, style)
    return bake.picture(name, side, side + 120, svg)
  end
  bake.picture(name, side, side, svg)
end

local function bake_bar(name, color, height)
  local width = height + 16
  local shine = art.rect(height / 3, height * 0.14, width - height * 2 / 3, height / 4, height, art.flat("#fff", 0.35))
  bake.picture(name, width, height, art.rect(0, 0, width, height, height, art.flat(color)) .. shine)
end

local function bake_fixed_pictures()
  local ribbon = art.polygon({ -8, 2, 93, 2, 69, 54, -8, 54 }, palette.pink)
  bake.picture(skins.banner(), 96, 56, ribbon .. art.polygon({ 0, 7, 85, 7, 79, 20, 0, 20 }, art.flat("#fff", 0.22)))

  local corners = "M0 0H64V64H0ZM22 3A19 19 0 0 0 3 22V42A19 19 0 0 0 22 61H42A19 19 0 0 0 61 42V22A19 19 0 0 0 42 3Z"
  local ring = art.rect(3, 3, 58, 58, 19, { stroke = palette.sun, width = 5 })
  bake.picture(skins.hole(), 64, 64, art.path(corners, art.flat(skins.DIM)) .. ring)

  bake.picture("ui/pointer.png", 88, 88, art.arrow(44, 44, 88, art.gradient("#fff08a", palette.sun, palette.orange)))
  bake.picture("ui/round.png", 88, 88, art.circle(44, 44, 42, palette.white))
  bake.picture("ui/chevron.png", 28, 36, art.polygon({ 24, 4, 4, 18, 24, 32 }, { fill = palette.white, width = 3.5 }))
  bake.picture("ui/star.png", 48, 48, art.star(24, 26, 22))
  bake.picture("ui/sparkle.png", 64, 64, art.sparkle(32, 32, 31))
  bake.picture("ui/glow.png", 256, 256, art.glow(128, 128, 128))
  local fading = '<mask id="fade">' .. art.glow(256, 256, 256) .. "</mask>"
  local rays = art.rays(256, 256, 300, 14, palette.white, 1)
  bake.picture("ui/rays.png", 512, 512, fading .. '<g mask="url(#fade)">' .. rays .. "</g>")
  local tail = art.path("M6 0V2L20 22L34 2V0", art.flat(palette.white)) .. art.path("M4 4H7L20 22L33 4H36")
  bake.picture("ui/tail.png", 40, 26, tail)
end

function skins.bake_all()
  for style, color in pairs(BUTTONS) do
    for _, height in ipairs(BUTTON_HEIGHTS) do
      bake.picture(skins.button(style, height), height + 16, height, art.button(height + 16, height, color))
    end
  end
  for style, fill in pairs(PLATES) do
    for _, radius in ipairs(PLATE_RADII) do
      bake_plate(skins.plate(style, radius), fill, radius)
    end
  end
  for style, color in pairs(BARS) do
    for _, height in ipairs(BAR_HEIGHTS) do
      bake_bar(skins.bar(style, height), color, height)
    end
  end
  for style, look in pairs(BACKDROPS) do
    local svg = art.fill(640, 1136, art.gradient(look[1], look[2])) .. art.dots(640, 1136, 64, 8, "#fff", look[3])
    bake.picture(skins.backdrop(style), 640, 1136, svg)
  end
  bake_fixed_pictures()
end

return skins
