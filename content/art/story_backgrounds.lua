-- The places where stories happen. The message window hides the lowest third of each.
local art, palette, props = require "art", require "palette", require "props"

local W, H, GROUND = 640, 1136, 620
local flat, shelf, sign, bunting = art.flat, props.shelf, props.sign, props.bunting

local function stars()
  return art.each(1, 40, function(i)
    return art.sparkle(i * 197 % W, i * i * 53 % 420, 3 + i % 4 * 2, i % 3 == 0 and palette.sun or palette.white)
  end)
end

local function clouds()
  return { art.cloud(130, 170, 170), art.cloud(490, 240, 130), art.cloud(360, 110, 90, 0.6) }
end

local function spotlights(color)
  return art.each(0, 3, function(i)
    local x = 80 + i * 160
    return art.polygon({ x - 14, 0, x + 14, 0, 320 + (x - 320) * 0.4 + 110, 780, 320 + (x - 320) * 0.4 - 110, 780 },
      flat(color, 0.18))
  end)
end

local function street(time)
  return {
    art.sky(W, H, time), time == "night" and stars() or clouds(), art.skyline(W, GROUND, 430, 3),
    art.pavement(W, GROUND, H), time == "night" and art.fill(W, H, art.gradient("#241d4500", "#241d45b0")),
    sign("ゲーム", 110, 370, 170, palette.sky, -4), sign("ホビー", 330, 430, 160, palette.orange, 3),
    sign("アイドル", 540, 340, 180, palette.pink, 5),
  }
end

local scenes = {
  -- The hero's room.
  [0] = {
    art.fill(W, H, "#ffe9d6"), art.stripes(W, GROUND, 32, "#ffd9bd", 1), art.floorboards(W, GROUND, H),
    art.window(340, 170, 240, 220), shelf(30, 328, 200, { { "📚", "🤖" }, { "💿", "🚃" }, { "🎮", "🧸" } }),
    art.rect(70, 140, 120, 150, 6, palette.pink), art.emoji("🌟", 130, 215, 84),
    art.ellipse(320, 760, 270, 80, { fill = "#8fdcf7", stroke = palette.white, width = 6 }),
  },
  -- The electric town by day.
  street("day"),
  -- A park.
  {
    art.sky(W, H), clouds(), art.group { opacity = 0.5, art.skyline(W, GROUND - 40, 240, 7) },
    art.ellipse(120, 680, 420, 140, flat("#a5e39a")), art.ellipse(560, 700, 420, 150, flat("#8fd98a")),
    art.rect(0, 690, W, H, 0, flat("#8fd98a")), art.polygon({ 290, 570, 350, 570, 560, H, 80, H }, flat(palette.sand)),
    art.tree(80, 640, 330), art.tree(560, 650, 360, "#ffb7d0"), art.emoji("⛲", 320, 500, 170),
  },
  -- A hobby shop.
  {
    art.fill(W, H, palette.lilac), art.dots(W, GROUND, 56, 8, palette.white, 0.6), art.pavement(W, GROUND, H, palette.sand),
    shelf(10, 328, 300, { { "🤖", "🚀", "👾" }, { "🎲", "🧩", "🃏" }, { "📕", "📗", "📘" } }),
    shelf(330, 328, 300, { { "🧸", "🎎", "🦖" }, { "📷", "🎧", "🕹️" }, { "🚂", "🚃", "🚄" } }),
    bunting(120), sign("新作入荷！", 320, 250, 300, palette.red, -3),
  },
  -- A concert stage.
  {
    art.fill(W, H, art.gradient(palette.night, "#8a3fb8", palette.pink)), art.rays(320, 380, 900, 12, palette.white, 0.08),
    stars(), art.glow(320, 380, 230, palette.pink), art.star(320, 360, 130), art.floorboards(W, GROUND, H, "#9a6fd0"),
    art.emoji("🔊", 70, 560, 130), art.group { x = W, flip = true, art.emoji("🔊", 70, 560, 130) }, spotlights(palette.sun),
  },
  -- The electric town by night.
  street("night"),
  -- A convention hall.
  {
    art.fill(W, H, art.gradient("#dfe9ff", "#f7fbff")), art.stripes(W, GROUND, 80, "#c9d8f7", 0.5),
    art.pavement(W, GROUND, H, "#b9c8ea"), bunting(110), sign("大ヲタ祭", 320, 260, 340, palette.violet, 0),
    art.each(0, 2, function(i)
      local x, color = 16 + i * 208, ({ palette.pink, palette.sky, palette.green })[i + 1]
      return { art.rect(x, 400, 192, 230, 6, palette.cream), art.rect(x - 4, 370, 200, 56, 14, color),
        art.emoji(({ "📚", "🎨", "💿" })[i + 1], x + 96, 505, 90), art.rect(x, 550, 192, 84, 6, palette.lighten(color)) }
    end),
  },
  -- A rooftop at dusk.
  {
    art.sky(W, H, "evening"), art.glow(440, 520, 260, palette.sun), art.circle(440, 520, 80, flat("#fff3c4")), clouds(),
    art.group { opacity = 0.6, art.skyline(W, GROUND + 10, 200, 11) }, art.pavement(W, GROUND, H, "#b9a5c9"),
    art.each(0, 16, function(i) return art.line(i * 40, 520, i * 40, GROUND, palette.deep_violet, 5) end),
    art.line(0, 520, W, 520, palette.deep_violet, 10),
  },
  -- Inside a soul capsule.
  {
    art.fill(W, H, art.gradient(palette.night, palette.deep_violet, palette.violet)),
    art.rays(320, 480, 900, 14, palette.white, 0.07), art.glow(320, 480, 330, palette.sky, 0.7), stars(),
    art.each(1, 9, function(i)
      local angle, color = i * 2 * math.pi / 9, ({ palette.red, palette.sky, palette.orange, palette.lime })[i % 4 + 1]
      return art.capsule(320 + 260 * math.sin(angle), 480 - 330 * math.cos(angle), 26 + i % 3 * 9, color)
    end),
  },
}

for number = 0, #scenes do
  bake.picture(("story_bg_%d.jpg"):format(number), W, H, art.join(scenes[number]))
end
