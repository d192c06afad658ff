-- The fields that battles are fought on, by a spot's "img_id". The members stand on the ground under the horizon, and
-- the gauges cover the top of the sky.
local art, board, palette, props = require "art", require "battle_board", require "palette", require "props"

local W, H, GROUND = 640, board.FIELD_HEIGHT, 270
local flat = art.flat

local function stars()
  return art.each(1, 26, function(i)
    return art.sparkle(i * 197 % W, i * 131 % 230, 3 + i % 3 * 2, i % 3 == 0 and palette.sun or palette.white)
  end)
end

local function sky(time)
  local clouds = { art.cloud(110, 120, 120), art.cloud(520, 110, 100) }
  return { art.sky(W, GROUND + 20, time), time == "night" and stars() or clouds }
end

local function wall(top, bottom)
  return art.fill(W, GROUND + 4, art.gradient(top, bottom))
end

local function paving(color)
  return { art.pavement(W, GROUND, H, color), art.rect(0, GROUND, W, 8, 0, flat(palette.ink, 0.14)) }
end

local function sign(text, x, y, color, tilt)
  return art.group { x = x, y = y, scale = 0.62, props.sign(text, 0, 0, 190, color, tilt) }
end

-- `draw(i)` at each of `count` places along the horizon.
local function along(count, draw)
  return art.each(0, count - 1, function(i) return art.group { x = (i + 0.5) * W / count, y = GROUND, draw(i) } end)
end

local BRIGHT = { palette.pink, palette.sky, palette.orange, palette.green }

local function stalls(goods)
  return along(#goods, function(i)
    local color = BRIGHT[i % 4 + 1]
    return {
      art.rect(-68, -130, 136, 134, 4, palette.cream), art.emoji(goods[i + 1], 0, -72, 58),
      art.rect(-68, -42, 136, 46, 4, palette.lighten(color)), art.rect(-74, -152, 148, 42, 12, color),
      art.each(0, 2, function(j) return art.rect(-50 + j * 42, -150, 18, 38, 0, flat(palette.white, 0.6)) end),
    }
  end)
end

local function railing(color)
  return {
    art.each(0, 20, function(i) return art.line(i * 32, GROUND - 62, i * 32, GROUND, color, 4) end),
    art.line(0, GROUND - 62, W, GROUND - 62, color, 8),
  }
end

local function lamps()
  return along(4, function()
    return { art.glow(0, -140, 64, palette.sun, 0.8), art.line(0, 4, 0, -130, palette.ink, 6),
      art.circle(0, -140, 13, "#fff3c4") }
  end)
end

local function dimmed(opacity, drawing)
  return art.group { opacity = opacity, drawing }
end

local fields = {
  -- The square in front of the station.
  [0] = {
    sky(), art.skyline(W, GROUND, 210, 3), paving(),
    art.rect(226, 150, 188, 122, 8, palette.cream), art.rect(212, 128, 216, 34, 10, palette.green),
    art.text("ヲタ街駅", 320, 145, 22), art.rect(252, 190, 136, 82, 6, palette.pale_sky), art.emoji("🚃", 320, 232, 72),
  },
  -- A hobby shop.
  {
    wall(palette.lilac, "#f4f0ff"), art.dots(W, GROUND, 48, 6, palette.white, 0.7), paving(palette.sand),
    art.group { y = 118, scale = 0.75,
      props.shelf(8, 0, 272, { { "🤖", "🚀", "👾" }, { "🎲", "🧩", "🃏" } }),
      props.shelf(290, 0, 272, { { "📦", "🦖", "📦" }, { "📷", "🎧", "🕹️" } }),
      props.shelf(572, 0, 272, { { "🧸", "🎎", "✈️" }, { "🚂", "🚃", "🚄" } }),
    },
  },
  -- An arcade.
  {
    wall(palette.night, "#6a3fb8"), art.stripes(W, GROUND, 40, palette.pink, 0.1, 80), paving("#7d6bc4"),
    along(5, function(i)
      return {
        art.glow(0, -90, 90, BRIGHT[i % 4 + 1], 0.6), art.rect(-46, -150, 92, 154, 10, BRIGHT[i % 4 + 1]),
        art.rect(-34, -126, 68, 62, 6, palette.night), art.emoji(({ "👾", "🏎️", "🥁", "🐉", "🧸" })[i + 1], 0, -95, 44),
        art.rect(-52, -54, 104, 20, 6, palette.cream),
        art.circle(-22, -58, 7, palette.red), art.circle(20, -46, 4, palette.sun),
      }
    end),
  },
  -- A street closed to cars.
  {
    sky(), art.skyline(W, GROUND, 240, 8), paving("#b5b1cc"),
    art.each(-3, 3, function(i)
      local x = 320 + i * 84
      return art.polygon({ x - 22, 310, x + 22, 310, x + 28 + i * 22, 400, x - 28 + i * 22, 400 },
        flat(palette.white, 0.5))
    end),
    sign("ゲーム", 100, 170, palette.sky, -4), sign("ホビー", 320, 150, palette.orange, 3),
    sign("アイドル", 540, 176, palette.pink, 5),
  },
  -- A park with a fountain.
  {
    sky(), dimmed(0.5, art.skyline(W, GROUND - 20, 130, 7)),
    art.ellipse(120, 300, 380, 80, flat("#a5e39a")), art.rect(0, GROUND, W, H, 0, flat("#8fd98a")),
    art.ellipse(320, 390, 330, 86, flat(palette.sand)),
    art.tree(70, 280, 190), art.tree(570, 284, 200, "#ffb7d0"), art.emoji("⛲", 320, 214, 140),
  },
  -- The queue for concert goods.
  { sky(), dimmed(0.5, art.skyline(W, GROUND, 200, 5)), paving("#d9cfc4"), stalls { "👕", "💿", "🧣", "🪄" } },
  -- A live house.
  {
    wall(palette.night, "#b04aa8"), art.rays(320, 190, 600, 12, palette.white, 0.08),
    art.glow(320, 180, 130, palette.pink),
    art.star(320, 172, 66), art.floorboards(W, GROUND, H, "#9a6fd0"),
    art.emoji("🔊", 64, 224, 110), art.group { x = W, flip = true, art.emoji("🔊", 64, 224, 110) },
    along(4, function()
      return art.polygon({ -10, -GROUND, 10, -GROUND, 80, 150, -80, 150 }, flat(palette.sun, 0.12))
    end),
  },
  -- A rooftop at dusk.
  {
    sky("evening"), art.glow(330, 200, 170, palette.sun), art.circle(330, 200, 52, flat("#fff3c4")),
    dimmed(0.55, art.skyline(W, GROUND + 6, 110, 11)), paving("#c4a9c9"), railing(palette.deep_violet),
  },
  -- The queue before dawn.
  {
    art.fill(W, GROUND, art.gradient("#1d1842", "#5a49c2", "#ffb3a0")), stars(), art.emoji("🌙", 330, 130, 56),
    dimmed(0.4, art.skyline(W, GROUND, 130, 2)), paving("#8d86b8"), lamps(),
    along(5, function() return art.emoji("🚧", 0, -18, 48) end),
  },
  -- A convention hall.
  {
    wall("#dfe9ff", "#f7fbff"), art.stripes(W, GROUND, 80, "#c9d8f7", 0.5), paving("#b9c8ea"),
    props.bunting(56), stalls { "📚", "🎨", "💿", "📖" },
  },
  -- A footbridge by night.
  {
    sky("night"), art.glow(320, 150, 110, palette.pink, 0.8), art.capsule(320, 150, 44, palette.pink),
    dimmed(0.45, art.skyline(W, GROUND, 100, 4)), paving("#756cae"), railing(palette.sky), lamps(),
  },
  -- Inside the great capsule.
  {
    art.fill(W, H, art.gradient(palette.night, palette.deep_violet, palette.violet)),
    art.rays(320, 200, 600, 14, palette.white, 0.07), art.glow(320, 200, 220, palette.sky, 0.7), stars(),
    art.ellipse(320, 390, 400, 126, { fill = "#8f7ff0", stroke = palette.pale_sky, width = 5 }),
    art.ellipse(320, 390, 250, 74, { stroke = palette.pale_sky, width = 3, opacity = 0.5 }),
    art.each(0, 5, function(i)
      return art.capsule(50 + i * 108, 210 - i * (5 - i) * 13, 20 + i % 2 * 7, BRIGHT[i % 4 + 1])
    end),
  },
  -- A shopping arcade.
  {
    wall("#ffe9a8", "#fff6e0"), art.rays(320, GROUND, 600, 14, palette.white, 0.5), paving("#e8c9a0"),
    props.bunting(50), stalls { "💰", "🐟", "🍎", "🪙" },
  },
  -- An old warehouse.
  {
    wall("#6d5a78", "#a58d8a"), art.stripes(W, GROUND, 54, palette.ink, 0.12), art.floorboards(W, GROUND, H, "#b98f68"),
    art.polygon({ 290, 0, 350, 0, 470, 400, 170, 400 }, flat(palette.sun, 0.16)),
    along(7, function(i)
      if i == 3 then return { art.glow(0, -40, 80, palette.sun), art.emoji("💎", 0, -34, 64) } end
      return art.each(0, (i * 5 + 2) % 3, function(j) return art.emoji("📦", j % 2 * 8, -34 - j * 54, 88) end)
    end),
  },
}

for number = 0, #fields do
  bake.picture(("spot_%03d.png"):format(number), W, H, art.fill(W, H, palette.night) .. art.join(fields[number]))
end
