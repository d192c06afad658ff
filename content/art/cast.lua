-- The icons, battle pictures and story portraits of characters and enemies.
local cast = require "cast"
local figure = require "figure"
local monsters = require "figure.monsters"
local pen = require "figure.pen"

local ICON, LARGE_ICON, PORTRAIT_W, PORTRAIT_H = 112, 240, 480, 600
local ELEMENT_COLORS = { [0] = "#ff6b7d", "#35b6f2", "#ffc21f", "#8fd400" }
local ENEMY_COLOR = "#8f6bf0"
local ENEMY_PORTRAITS, HERO_MOODS, GUIDE_MOODS, GUIDE = 200, 110, 120, 100
local SMALL_GUIDE_MOODS, SMALL_GUIDE = 130, 136
local MOODS = {
  [0] = { face = "happy", arm = 120, off_arm = 120 },
  { face = "angry", arm = 100, off_arm = 45 },
  { face = "shock", arm = 105, off_arm = 105, tilt = -5 },
  { face = "sad", arm = 12, off_arm = 8, tilt = 7 },
  { face = "smug", arm = 110, tilt = -6 },
  { face = "starry", arm = 115, off_arm = 60 },
}

local function subject(look, pose)
  return look.monster and monsters[look.monster] or { svg = figure.draw(look, pose), face_y = 136 }
end

-- A face on a tile. The tile is translucent, so that an icon painted black still shows a silhouette.
local function icon(name, drawing, color, facing)
  local tile = "M16 2H96Q110 2 110 16V96Q110 110 96 110H16Q2 110 2 96V16Q2 2 16 2Z"
  local ground = pen.faint(0.6, pen.shape(tile, color, 0) .. pen.star(56, 56, 80, pen.tint(color), 0, 10, 0.45))
  local bust = pen.at(56, 56 + drawing.face_y * 0.66, facing(drawing.svg), 0, 0.66)
  bake.picture(name, ICON, ICON, pen.inside("tile", tile, ground .. bust) .. pen.shape(tile, "none"))
end

local function portrait(number, svg)
  bake.picture(("chara_adv%d.png"):format(number), PORTRAIT_W, PORTRAIT_H,
    pen.at(PORTRAIT_W / 2, PORTRAIT_H - 10, svg, 0, 2.2))
end

-- In the tutorial the guide peeps over the message window, so as not to hide what she explains.
local function small_guide(number, pose)
  bake.picture(("chara_adv%d.png"):format(number), PORTRAIT_W, PORTRAIT_H,
    pen.at(PORTRAIT_W / 2 + 20, PORTRAIT_H - 30, figure.draw(cast.extras[GUIDE], pose), 0, 1.05))
end

local function as_drawn(svg)
  return svg
end

for _, row in ipairs(bake.master("chara")) do
  local id, color = tonumber(row.id), ELEMENT_COLORS[tonumber(row.kind)]
  local look = assert(cast.characters[id], "no look for character " .. id)
  icon(("chara_%03d.png"):format(id), subject(look, { prop = false }), color, as_drawn)
  bake.picture(("chara_%03d_l.png"):format(id), LARGE_ICON, LARGE_ICON,
    pen.faint(0.5, pen.star(120, 122, 116, color, 0, 14, 0.82)) ..
    pen.at(120, 230, figure.shadow() .. figure.draw(look, { arm = 100 }), 0, 0.92))
  portrait(id, figure.draw(look))
end

for _, row in ipairs(bake.master("enemy")) do
  local id = tonumber(row.id)
  local look = assert(cast.characters[tonumber(row.chara)] or cast.enemies[id], "no look for enemy " .. id)
  local drawing = subject(look, { arm = 60 })
  local size = drawing.size or 1
  icon(("enemy_icon_%03d.png"):format(id), subject(look, { prop = false }), ENEMY_COLOR, pen.mirrored)
  bake.picture(("enemy_%03d.png"):format(id), 220 * size, 260 * size,
    pen.at(110 * size, 248 * size, pen.mirrored(figure.shadow(look.monster and 56) .. drawing.svg), 0, size))
  if cast.enemies[id] then portrait(ENEMY_PORTRAITS + id, drawing.svg) end
end

for number, look in pairs(cast.extras) do portrait(number, figure.draw(look)) end
for offset, pose in pairs(MOODS) do
  portrait(HERO_MOODS + offset, figure.draw(cast.characters[0], pose))
  portrait(GUIDE_MOODS + offset, figure.draw(cast.extras[GUIDE], pose))
  small_guide(SMALL_GUIDE_MOODS + offset, pose)
end
small_guide(SMALL_GUIDE)
