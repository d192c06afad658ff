-- The pictures and the flourishes that the characters' motions share. White pictures are coloured by their parts.
local art = require "art"
local figure = require "figure"
local motion = require "motion"
local pen = require "figure.pen"
local rig = require "figure.rig"
local part, tween, during = motion.part, motion.tween, motion.during

local WHITE = "#ffffff"

local effects = { FIRE = "#ff6a3d", WATER = "#4fc3ff", THUNDER = "#ffd23f", WIND = "#9be04a", PINK = "#ff7fb2" }

local EMOJI = {
  { "fire", "🔥" }, { "drop", "💧" }, { "leaf", "🍃" }, { "bulb", "💡" }, { "book", "📖" }, { "rice_ball", "🍙" },
  { "laptop", "💻" }, { "camera", "📷" }, { "megaphone", "📢" }, { "magnet", "🧲" }, { "coin", "🪙" },
  { "mirror", "🪞" }, { "sleep", "💤" }, { "swirl", "🌀" }, { "sword", "🗡️" }, { "train", "🚃", 150 },
  { "wave", "🌊", 150 }, { "tornado", "🌪️", 150 },
}

local function ring(radius, width, color)
  return ('<circle r="%g" fill="none" stroke="%s" stroke-width="%g"/>'):format(radius, color, width)
end

function effects.draw(pack)
  for _, row in ipairs(EMOJI) do
    local size = row[3] or 56
    pack:picture(row[1], { size + 12, size + 12 }, art.emoji(row[2], 0, 0, size))
  end
  pack:picture("shadow", { 96, 24 }, figure.shadow())
  pack:picture("impact", { 150, 150 }, pen.star(0, 0, 70, WHITE, 4, 10, 0.55))
  pack:picture("flash", { 100, 100 }, pen.star(0, 0, 48, WHITE, 0, 8, 0.45))
  pack:picture("ring", { 128, 128 }, ring(58, 8, WHITE))
  pack:picture("glow", { 96, 96 }, '<radialGradient id="glow"><stop offset=".2" stop-color="#fff"/>' ..
    '<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient><circle r="47" fill="url(#glow)"/>')
  pack:picture("star", { 40, 40 }, pen.star(0, 1, 17, WHITE, 3))
  pack:picture("sparkle", { 40, 40 }, pen.star(0, 0, 19, WHITE, 0, 4, 0.3))
  pack:picture("heart", { 48, 48 }, pen.heart(0, 0, 20, "#ff5c9a", 3))
  pack:picture("plus", { 36, 36 }, pen.cord("M0-11V11M-11 0H11", 7, "#7dffa8"))
  pack:picture("arrow", { 40, 48 }, pen.shape("M0-21L17 0H8V21H-8V0H-17Z", WHITE, 3))
  pack:picture("note", { 40, 48 },
    pen.shape("M0 10V-20Q6-10 15-8Q15 0 5-7V12Q4 21-6 21Q-15 20-13 13Q-9 6 0 10Z", WHITE, 3))
  pack:picture("bit", { 24, 24 }, pen.box(-9, -9, 18, 18, 3, WHITE, 2.5))
  pack:picture("puff", { 84, 72 }, pen.cloud({ { -18, 4, 20 }, { 2, -10, 22 }, { 19, 6, 19 }, { 0, 14, 18 } }, WHITE))
  pack:picture("bolt", { -50, -310, 100, 320 },
    pen.shape("M-6-304H42L10-204H38L2-112H26L-4 4L-8-88H-34L-12-182H-42Z", "#fff27a", 4))
  pack:picture("beam", { 0, -40, 260, 80 }, pen.box(2, -36, 256, 72, 36, "#ff7fb2", 0) ..
    pen.box(6, -26, 248, 52, 26, "#ffd0e6", 0) .. pen.box(10, -15, 240, 30, 15, WHITE, 0))
  pack:picture("slash", { 80, 220 }, pen.shape("M-30-104Q74 0-30 104Q30 0-30-104Z", WHITE, 3))
  pack:picture("barrier", { 250, 250 }, pen.disc(0, 0, 118, "#7fdcff44", 0) .. ring(118, 6, "#c9f3ff") ..
    pen.line("M-88-46Q-70-84-30-96", 9, WHITE))
  pack:picture("glow_stick", { 20, 76 }, pen.box(-7, -34, 14, 50, 7, "#7dfff0", 3) .. pen.line("M0-26V8", 4, WHITE) ..
    pen.box(-6, 14, 12, 20, 3, "#4636b3", 3))
  pack:picture("dumbbell", { 64, 40 }, pen.cord("M-22 0H22", 4, "#c9c4dd") ..
    pen.both(pen.box(14, -15, 14, 30, 5, "#6f5bea", 3)))
  pack:picture("capsule", { 52, 52 }, pen.disc(0, 0, 22, WHITE, 3.5) ..
    pen.shape("M-22 0A22 22 0 0 0 22 0Z", "#b9b4cf", 3.5))
end

--- A ring that spreads from (x, y) and fades. `flat` lays it on the ground.
function effects.ring(name, at, x, y, color, size, flat)
  size = size or 1.6
  local height = flat and 0.25 or 1
  return part(name, { picture = "ring", x = x, y = y, color = color, visible = during(at, at + 9),
    scale_x = tween(at, 0.3, at + 9, size, "out"), scale_y = tween(at, 0.3 * height, at + 9, size * height, "out"),
    opacity = tween(at + 3, 1, at + 9, 0) })
end

--- A picture that pops up at `from` and shrinks away at `to`. `fields` are the part's other attributes.
function effects.pop(name, picture, from, to, fields)
  local popped, size = part(name, fields), fields.scale or 1
  popped.picture, popped.visible = picture, during(from, to)
  popped.scale = { [from] = 0, [from + 4] = { size, "back" }, [to - 3] = size, [to] = { 0, "in" } }
  return popped
end

--- Pictures that float up beside the figure between two frames. Options: count, color, scale, x, y, width, rise.
function effects.rising(name, picture, from, to, options)
  local count, life, parts = options.count or 6, 14, {}
  for i = 1, count do
    local at = from + (to - life - from) * (i - 1) / math.max(count - 1, 1)
    local side, y = i % 2 == 0 and 1 or -1, (options.y or 30) + 50 * motion.scatter(i, 4)
    parts[i] = part(name .. i, { picture = picture, particle = true, color = options.color, scale = options.scale,
      x = (options.x or 0) + side * (0.3 + 0.2 * motion.scatter(i, 7)) * (options.width or 210),
      y = tween(at, y, at + life, y + (options.rise or 100), "out"), opacity = motion.fade(at, at + life) })
  end
  return parts
end

--- A soft light behind the figure.
function effects.aura(from, to, color)
  return part("aura", { picture = "glow", y = 100, color = color, opacity = motion.fade(from, to, 6),
    scale = motion.swing(3, 3.6, to, to // 8) })
end

--- The burst of a blow landing on the other team; the larger its share of the damage, the larger the burst.
function effects.hit(name, at, share, color, debris)
  local size = 0.6 + 0.75 * share
  local x = rig.TARGET_X + (1 - share) * 70 * (motion.scatter(at, 5) - 0.5)
  local y = rig.TARGET_Y + (1 - share) * 100 * (motion.scatter(at, 6) - 0.5)
  return {
    effects.ring(name .. "_ring", at, x, y, color, size * 1.8),
    part(name, { picture = "impact", x = x, y = y, rotation = at * 47, color = color, visible = during(at, at + 7),
      scale = { [at] = size * 0.6, [at + 2] = { size, "out" }, [at + 7] = { size * 0.3, "in" } } }),
    part(name .. "_core", { picture = "flash", x = x, y = y, scale = size, visible = during(at, at + 4) }),
    motion.burst(name .. "_debris", { picture = debris or "star", color = not debris and color or nil, at = at,
      life = 10, x = x, y = y, count = share < 0.4 and 4 or 8, radius = 130 * size, spin = not debris and 200 or nil,
      scale = debris and 0.7 or 1 }),
  }
end

return effects
