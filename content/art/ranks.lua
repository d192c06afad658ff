-- The emblems of the rank ladder. Each rank adds an ornament to those of the rank below.
local art, palette = require "art", require "palette"

local SIDE, SMALL_SIDE = 240, 120
local SHIELD = "M0-70c18 12 38 16 58 16v50c0 36-26 60-58 74c-32-14-58-38-58-74v-50c20 0 40-4 58-16Z"
local FEATHERS = "M44-38c24-2 48-12 66-32c4 20-2 34-14 44c6 0 10-1 14-3c-2 16-10 26-24 32c4 2 8 2 12 2c-8 18-28 28-54 26Z"
local CROWN = { -34, -62, -42, -100, -20, -84, 0, -110, 20, -84, 42, -100, 34, -62 }

local LOOKS = {
  [0] = { metal = "#7fdca4", field = "#2f9e6c", jewel = palette.sun },
  { metal = "#e39a5f", field = "#9c5a2e", jewel = palette.orange, stars = 1 },
  { metal = "#d5dbec", field = "#7683ab", jewel = palette.sky, stars = 2, laurel = true },
  { metal = palette.sun, field = "#d98412", jewel = palette.red, stars = 3, laurel = true },
  { metal = "#bff3ee", field = "#2c9fa6", jewel = palette.green, stars = 1, wings = palette.white },
  { metal = "#9fdcff", field = "#2f74dc", jewel = palette.sky, stars = 2, wings = palette.pale_sky, shine = true },
  { metal = "#c9b6ff", field = palette.deep_violet, jewel = palette.pink, stars = 3, wings = palette.lilac,
    shine = true, crown = true },
  { metal = palette.sun, field = "#d6285f", jewel = palette.violet, stars = 3, wings = "#ffe98f", shine = true,
    crown = true, halo = true },
}

local function mirrored(drawing)
  return { drawing, art.group { flip = true, drawing } }
end

local function laurel(color)
  return art.each(0, 4, function(index)
    local leaf = art.group { x = 80, rotate = 28, art.ellipse(0, 0, 10, 19, { fill = color, width = 3 }) }
    return art.group { rotate = index * 19 - 32, leaf }
  end)
end

local function stars(count)
  return art.each(1, count, function(index)
    return art.star((index - (count + 1) / 2) * 26, 28, 13)
  end)
end

local function ribbon(name, color)
  local tail = art.polygon({ 70, 68, 108, 68, 97, 86, 108, 104, 70, 104 }, palette.darken(color))
  return { mirrored(tail), art.rect(-84, 60, 168, 38, 8, color), art.text(name, 0, 79, 26, { max_width = 150 }) }
end

local function emblem(look, name, side)
  local metal = art.gradient(palette.lighten(look.metal, 0.6), look.metal, palette.darken(look.metal, 0.15))
  local field = art.gradient(palette.lighten(look.field, 0.2), look.field)
  return art.group { x = side / 2, y = side / 2 + 2, scale = side / SIDE,
    look.halo and art.burst(0, -4, 112, 84, 16, { fill = palette.orange, width = 3 }) or false,
    look.laurel and mirrored(laurel(look.metal)) or false,
    look.wings and mirrored(art.path(FEATHERS, art.gradient(palette.white, look.wings))) or false,
    look.crown and art.polygon(CROWN, art.gradient("#fff0a8", palette.sun)) or false,
    art.path(SHIELD, metal),
    art.group { scale = 0.78, art.path(SHIELD, field) },
    art.group { y = look.stars and -14 or -4, rotate = -20, art.capsule(0, 0, 25, look.jewel) },
    stars(look.stars or 0),
    ribbon(name, look.field),
    look.shine and { art.sparkle(-46, -52, 16), art.sparkle(52, 30, 12) } or false,
  }
end

for _, row in ipairs(bake.master("pvp_rank")) do
  local look = LOOKS[math.min(tonumber(row.id), #LOOKS)]
  bake.picture(("rank_%d.png"):format(row.id), SIDE, SIDE, emblem(look, row.name, SIDE))
  bake.picture(("rank_%d_s.png"):format(row.id), SMALL_SIDE, SMALL_SIDE, emblem(look, row.name, SMALL_SIDE))
end
