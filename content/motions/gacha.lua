-- The four reveals. A capsule drops in, rattles until it is tapped, and bursts; each rarity adds to the one before.
local art, motion, palette = require "art", require "motion", require "palette"
local part, tween = motion.part, motion.tween

local RAINBOW = { palette.pink, palette.sun, palette.green, palette.sky, palette.violet }
local REVEALS = {
  n = { level = 1, shell = palette.sky, light = "#3f6fd0" },
  r = { level = 2, shell = palette.green, light = "#2fae9a", cry = "レア！" },
  sr = { level = 3, shell = palette.orange, light = "#f08a2c", cry = "スーパーレア！" },
  ssr = { level = 4, shell = palette.pink, light = "#e0459a", cry = "超激レア！！" },
}
local RADIUS, FEET = 130, -220
local LOOP = 120

local function draw_pictures(pack, reveal)
  local shell = reveal.level == 4 and art.gradient_across(table.unpack(RAINBOW)) or reveal.shell
  local half = "M-130 0a130 130 0 0 %d 260 0Z"
  pack:picture("lid", { -136, -136, 272, 142 }, art.path(half:format(1), { fill = "#f4f1ff", width = 7 })
    .. art.path("M-88-50a100 100 0 0 1 60-50", { stroke = palette.white, width = 14 }) .. art.star(0, -56, 14 + 7 * reveal.level))
  pack:picture("cup", { -136, -16, 272, 152 }, art.path(half:format(0), { fill = shell, width = 7 })
    .. art.rect(-132, -10, 264, 22, 10, { fill = palette.lighten(reveal.shell), width = 6 }))
  pack:picture("glow", { 128, 128 }, art.glow(0, 0, 64))
  pack:picture("rays", { 400, 400 }, art.clip(art.rays(0, 0, 220, 12, palette.white, 1), art.glow(0, 0, 200)))
  pack:picture("ring", { 200, 200 }, art.circle(0, 0, 92, { stroke = palette.white, width = 8 }))
  pack:picture("sparkle", { 48, 48 }, art.sparkle(0, 0, 24))
  pack:picture("star", { 60, 60 }, art.star(0, 0, 26))
  pack:picture("white", { 16, 16 }, art.rect(-8, -8, 16, 16, 0, art.flat(palette.white)))
  pack:picture("stand", { 380, 100 }, art.ellipse(0, 0, 180, 42, { fill = shell, stroke = palette.white, width = 6 }))
  pack:picture("prompt", { 420, 70 }, art.text("タップして開けよう！", 0, 0, 38))
  if reveal.cry then
    local fill = reveal.level == 4 and art.gradient_across(table.unpack(RAINBOW)) or art.gradient(palette.white, palette.sun)
    pack:picture("cry", { 600, 120 }, art.text(reveal.cry, 0, 0, 76, { fill = fill, outline = 9 }))
  end
end

--- The light behind everything. Its rays have twelve spokes, so a turn of 30 degrees loops.
local function backdrop(reveal, frames, opacity)
  local light = reveal.level == 4 and { [0] = RAINBOW[1], [frames / 3] = RAINBOW[4], [frames * 2 / 3] = RAINBOW[2], [frames] = RAINBOW[1] }
  return {
    part("light", { picture = "glow", scale = 9, color = light or reveal.light, opacity = opacity }),
    reveal.level >= 2 and part("rays", { picture = "rays", scale = 3.2, additive = true, color = reveal.shell,
      opacity = opacity, rotation = tween(0, 0, frames, 30) }) or {},
  }
end

local function capsule(fields, lid, cup)
  lid, cup = lid or {}, cup or {}
  lid.picture, cup.picture = "lid", "cup"
  fields[1], fields[2] = part("lid", lid), part("cup", cup)
  return part("capsule", fields)
end

local function drop_in(reveal)
  return 34, {
    backdrop(reveal, 34, tween(0, 0, 30, 0.5)),
    capsule { y = tween(0, 700, 26, 0, "bounce"), rotation = tween(0, -180 * reveal.level, 26, 0, "out") },
    motion.burst("dust", { picture = "sparkle", at = 10, y = -RADIUS, count = 5 * reveal.level, radius = 220, spread = 170 }),
  }
end

local function rattle(reveal)
  local tilt = 4 + 3 * reveal.level
  return 40, {
    backdrop(reveal, 40, 0.5),
    motion.burst("gather", { picture = "sparkle", inward = true, count = 4 * reveal.level, radius = 330, life = 20,
      stagger = 5 / reveal.level, color = palette.lighten(reveal.shell) }),
    capsule {
      rotation = { [0] = 0, [4] = -tilt, [8] = tilt, [12] = -tilt / 2, [16] = 0 },
      y = { [0] = 0, [6] = { 12 * reveal.level, "out" }, [12] = { 0, "in" } },
    },
    part("prompt", { picture = "prompt", y = -300, scale = motion.swing(1, 1.08, 40) }),
    events = { [4] = "se_knock" },
  }
end

--- `pop` is the frame at which the capsule gives way.
local function burst(reveal, pop)
  local frames = pop + 22
  local gone = tween(pop + 6, 1, pop + 14, 0)
  local rings = {}
  for i = 1, reveal.level do
    local from = pop + (i - 1) * 3
    rings[i] = part("ring" .. i, { picture = "ring", color = RAINBOW[i], visible = motion.during(from, from + 12),
      scale = tween(from, 0.5, from + 12, 6, "out"), opacity = tween(from, 1, from + 12, 0) })
  end
  return frames, {
    backdrop(reveal, frames, tween(0, 0.5, pop, 1)),
    part("gacha_chara_main", { visible = { [0] = false, [pop] = true }, scale = tween(pop, 0.2, pop + 14, 1, "back"),
      y = { [pop] = -60, [pop + 9] = { FEET + 130, "out" }, [frames] = { FEET, "bounce" } } }),
    capsule({ x = motion.swing(0, 3 * reveal.level, pop, pop // 3), scale = tween(0, 1, pop, 1 + 0.1 * reveal.level, "in") },
      { y = tween(pop, 0, pop + 14, 480, "out"), rotation = tween(pop, 0, pop + 14, -70), opacity = gone },
      { y = tween(pop, 0, pop + 14, -480, "out"), rotation = tween(pop, 0, pop + 14, 40), opacity = gone }),
    rings,
    motion.burst("spray", { picture = { "star", "sparkle" }, at = pop, life = 20, count = 10 * reveal.level, radius = 480,
      spin = 240, scale = 1.4 }),
    part("flash", { picture = "white", scale = 100, visible = motion.during(pop, pop + 10),
      opacity = tween(pop, 0.25 * reveal.level, pop + 10, 0) }),
  }
end

local function present(reveal)
  local confetti = {}
  for i = 1, reveal.level >= 3 and 14 * (reveal.level - 2) or 0 do
    local from = math.floor(motion.scatter(i, 4) * (LOOP - 60))
    confetti[i] = part("confetti" .. i, { picture = "white", particle = true, color = RAINBOW[i % 5 + 1], scale_x = 1.3,
      x = motion.scatter(i, 5) * 640 - 320, y = tween(from, 520, from + 60, -300), rotation = tween(from, 0, from + 60, 540),
      opacity = motion.fade(from, from + 60, 8) })
  end
  return LOOP, {
    backdrop(reveal, LOOP, 1),
    part("stand", { picture = "stand", y = FEET }),
    motion.burst("twinkle", { picture = "sparkle", count = 6 * reveal.level, radius = 380, life = 36,
      stagger = 14 / reveal.level }),
    part("gacha_chara_main", { y = FEET }),
    confetti,
    reveal.cry and part("cry", { picture = "cry", y = 390, scale = motion.swing(1, 1 + 0.02 * reveal.level, LOOP, 4) }) or {},
  }
end

for word, reveal in pairs(REVEALS) do
  local pack = motion.pack(("gacha_anim_%s/gacha_anim_%s.ssbp"):format(word, word))
  local function add(step, frames, body)
    local name = ("gacha_%s_%s"):format(word, step)
    pack:motion(name .. "/" .. name, frames, body)
  end
  draw_pictures(pack, reveal)
  add("start", drop_in(reveal))
  add("touch", rattle(reveal))
  add("open", burst(reveal, 9 * reveal.level))
  add("open_re", burst(reveal, 3 + 5 * reveal.level))
  add("result", present(reveal))
  pack:bake()
end
