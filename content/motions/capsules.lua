-- The soul capsules. A capsule's node stands on the corner of its slot, and the game hangs the coin on the part
-- "soul_<size>_na".
local art, board, motion, palette = require "art", require "battle_board", require "motion", require "palette"
local part, tween = motion.part, motion.tween

local pack = motion.pack("soul_anim/soul_anim.ssbp", { size = { 80, 80 }, density = 2 })
pack:image("sparkle", "ui/sparkle.png")
pack:picture("glow", { 132, 132 }, art.glow(0, 0, 66))
pack:picture("ring", { 88, 88 }, art.circle(0, 0, 40, { stroke = palette.white, width = 6 }))
pack:picture("arrow", { 34, 34 }, art.arrow(0, 0, 30, { fill = palette.white, width = 3 }))

local function ring(from, to, color)
  return part("ring", {
    picture = "ring", color = color, visible = motion.during(from, to),
    scale = tween(from, 0.7, to, 1.7, "out"), opacity = tween(from, 1, to, 0),
  })
end

local function sparks(at, color)
  return motion.burst("spark", { picture = "sparkle", at = at, life = 8, count = 5, radius = 66,
    scale = 0.4, color = color })
end

-- Two arrows that pass the capsule, upwards for 1 and downwards for -1.
local function arrows(direction, color)
  local parts = {}
  for i = 1, 2 do
    parts[i] = part("arrow" .. i, {
      picture = "arrow", color = color, rotation = direction > 0 and 180 or 0, x = i == 1 and -28 or 28,
      y = tween(i, -24 * direction, 11 + i, 34 * direction, "out"), opacity = motion.fade(i, 11 + i),
    })
  end
  return parts
end

for _, side in ipairs { board.SIDES[0], board.SIDES[1] } do
  local radius, hover = side.capsules.radius, side.letter == "a" and 26 or -26

  local function add(group, name, frames, coin, effects)
    local full_name = ("soul_anim_%s_%s/soul_%s_%s"):format(group, side.letter, name, side.letter)
    local body = part(("soul_%s_na"):format(side.size), coin)
    pack:motion(full_name, frames, { part("slot", { x = radius, y = radius, body, effects }) })
  end

  local function halo(opacity)
    return part("halo", { picture = "glow", color = palette.sun, additive = true, z = -1, opacity = opacity })
  end

  add("default", "default", 30, {})
  add("in", "in", 9, { y = tween(0, hover * 2, 8, 0, "bounce"), scale = tween(0, 0.2, 6, 1, "back") }, ring(3, 8))
  add("down", "down", 12, {
    scale = { [0] = 1, [3] = { 1.25, "out" }, [8] = { 0, "in" } }, rotation = tween(3, 0, 8, 120),
  }, { ring(4, 11, palette.grey), sparks(4) })
  add("up", "up", 14, {
    scale = { [0] = 1, [4] = { 1.35, "out" }, [12] = { 1, "bounce" } },
  }, { ring(1, 10, palette.sun), arrows(1, palette.sun) })
  add("fall", "fall", 14, {
    scale_x = { [0] = 1, [4] = { 1.15, "out" }, [12] = { 1, "back" } },
    scale_y = { [0] = 1, [4] = { 0.65, "out" }, [12] = { 1, "back" } },
    y = { [0] = 0, [4] = { -12, "out" }, [12] = 0 },
  }, arrows(-1, palette.sky))
  add("change", "change_0", 6, { scale_x = tween(0, 1, 5, 0, "in"), y = tween(0, 0, 5, 14, "out") })
  add("change", "change_1", 10, { scale_x = tween(0, 0, 5, 1, "back"), y = tween(0, 14, 6, 0, "in") },
    { ring(0, 9), sparks(0, palette.sun) })
  add("flying", "flying_0", 8, {
    y = tween(0, 0, 7, hover, "back"), scale = tween(0, 1, 7, 1.15, "back"), halo(tween(0, 0, 7, 1)),
  }, ring(0, 7, palette.sun))
  add("flying", "flying_1", 20,
    { y = motion.swing(hover, hover + 5, 20), scale = 1.15, halo(motion.swing(1, 0.6, 20)) })
  add("flying", "flying_3", 9, { scale = tween(0, 1.15, 4, 0, "in") },
    { ring(0, 8, palette.sun), sparks(0, palette.sun) })
end

pack:bake()
