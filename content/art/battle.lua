-- The battle's small pictures and effects: locks, capsule trays, the barrier and the particles.
local art, board, palette, particles = require "art", require "battle_board", require "palette", require "particles"

local function bake_lock(name, sign)
  bake.picture(name, 32, 32, art.join {
    art.circle(16, 16, 14.5, { fill = palette.white, width = 2.5 }),
    sign,
    art.circle(16, 16, 11.5, { stroke = palette.warning, width = 3 }),
    art.line(8, 8, 24, 24, palette.warning, 2.5),
  })
end

bake_lock("up_ng.png", art.arrow(16, 16, 21, art.flat(palette.ink), 180))
bake_lock("down_ng.png", art.arrow(16, 16, 21, art.flat(palette.ink)))
bake_lock("use_ng.png", art.emoji("✋", 16, 16, 19))

-- The tray under a side's capsules has the colour of its deck type.
local DECK_COLORS = { [0] = palette.violet, palette.sky, palette.pink, palette.green, palette.lime, palette.red,
  palette.orange, palette.wood, "#d36bf0" }

local function tray(row, color)
  local height = row.radius * 2 + 12
  local left = math.min(board.place(row, 0), (board.place(row, 6))) - height / 2 - 6
  local style = { fill = palette.mix(palette.night, color, 0.22),
    stroke = palette.mix(palette.night, color, 0.7), width = 3 }
  return art.join {
    art.rect(left, 50 - height / 2, 640 - 2 * left, height, height, style),
    art.each(0, 6, function(slot)
      return art.circle(board.place(row, slot), 50, row.radius - 8, art.flat("#120e2b", 0.55))
    end),
  }
end

for side = 0, 1 do
  for deck_type, color in pairs(DECK_COLORS) do
    bake.picture(("ui/battle_frame_%d_%d.png"):format(side, deck_type), 640, 100,
      tray(board.SIDES[side].capsules, color))
  end
end

local function barrier(frame)
  local rim = art.radial(palette.alpha(palette.sky, 0), palette.alpha(palette.sky, 0.1),
    palette.alpha(palette.sky, 0.8))
  return art.join {
    art.circle(150, 150, 142, { fill = rim, stroke = palette.pale_sky, width = 5 }),
    art.group { x = 150, y = 150, rotate = frame * 6,
      art.burst(0, 0, 140, 121, 6, { stroke = palette.pale_sky, width = 2, opacity = 0.6 }),
      art.each(0, 5, function(i) return art.group { rotate = i * 60, art.sparkle(0, -136, 12) } end),
    },
  }
end

local frames = {}
for frame = 0, 9 do
  frames[frame + 1] = { name = ("reflect_%02d.png"):format(frame), w = 300, h = 300, svg = barrier(frame) }
end
bake.sheet("reflect.plist", frames)

particles.effect("ui/shot.plist", {
  image = "ui/glow.png", rate = 140, duration = 0.15, life = { 0.15, 0.3 }, size = { 40, 70 }, speed = { 0, 60 },
  end_scale = 0.2, colors = { palette.sun, palette.orange }, trail = true,
})
particles.effect("ui/center_power.plist", {
  image = "ui/sparkle.png", burst = 16, life = { 0.15, 0.3 }, size = { 24, 52 }, speed = { 300, 700 }, drag = 4,
  end_scale = 0.3, colors = { palette.sun, palette.white },
})
particles.effect("ui/hit.plist", {
  image = "ui/sparkle.png", burst = 10, life = { 0.25, 0.45 }, size = { 22, 46 }, radius = 30, speed = { 260, 560 },
  drag = 5, spin = { -200, 200 }, end_scale = 0.2, colors = { palette.sun, palette.white, palette.orange },
})
