-- The pictures that the training screen swaps as it goes: its bars, the energy gauge, the rooms and the menus' icons.
local art, palette, particles = require "art", require "palette", require "particles"
local stage = require "training_stage"

local flat = art.flat
local W, H, FLOOR = stage.WIDTH, stage.HEIGHT, 240

local function picture(name, width, height, drawing)
  bake.picture("traning/" .. name .. ".png", width, height, art.join(drawing))
end

-- The bars are violet at home and turn pink while a menu is being chosen.
local function bake_bars(header, panel, light, dark)
  picture(header, W, 160, {
    art.rect(-8, -8, W + 16, 166, 0, art.gradient(light, dark)), art.stripes(W, 156, 22, palette.white, 0.06, -80),
  })
  picture(panel, W, 84, art.rect(-8, 2, W + 16, 90, 0, dark))
end
bake_bars("header", "param_bg", palette.violet, palette.deep_violet)
bake_bars("up_header", "up_param_bg", "#f7679f", "#b8377f")

local PARAMS = {
  [0] = { "筋力", "💪", palette.red }, { "知識", "📖", palette.sky }, { "体力", "👟", palette.green },
  { "容姿", "✨", palette.orange }, { "妄想", "💭", palette.violet },
}
for index, param in pairs(PARAMS) do
  local name, emoji, color = table.unpack(param)
  for prefix, ground in pairs { tmenu = palette.cream, upmenu = "#fff3b8", inmenu = palette.night } do
    picture(prefix .. "_" .. index, 120, 72, {
      art.clip(art.plate(120, 72, 14), { art.fill(120, 72, ground), art.rect(0, 0, 120, 30, 0, flat(color)) }),
      art.rect(2, 2, 116, 68, 12, {}), art.emoji(emoji, 30, 17, 22), art.text(name, 70, 16, 19),
    })
  end
end

-- The gauge's pieces; "_2" marks those that the chosen menu would use up.
for piece, left in pairs { left = 0, center = -14, right = -28 } do
  for suffix, colors in pairs { [""] = { "#a5f5c8", palette.green }, _2 = { "#ffb0b8", palette.red } } do
    local bar = art.rect(left + 1, 0, 65, 26, 13, flat(art.gradient(table.unpack(colors))))
    picture("cost_" .. piece .. suffix, 39, 26, art.clip(art.rect(1, 0, 37, 26, 3, palette.white), bar))
  end
end
local BOLT = { 12, 2, 3, 14, 9, 14, 7, 24, 17, 11, 11, 11 }
picture("cost_mini", 20, 26, art.polygon(BOLT, { fill = palette.green, width = 2 }))
picture("cost_mini_2", 20, 26, art.polygon(BOLT, { fill = palette.sun, width = 2 }))

picture("decide", 408, 72, { art.button(408, 72, palette.pink), art.text("この特訓にする", 204, 33, 30) })
picture("decide_disible", 408, 72, {
  art.button(408, 72, "#5d5878"), art.text("いまは特訓できません", 204, 33, 28, "#cfcbe0"),
})

local function shelf(x, rows, color)
  local top = FLOOR + 14 - #rows * 66 - 10
  return {
    art.rect(x, top, 130, #rows * 66 + 10, 6, color),
    art.each(1, #rows, function(row)
      local y = top + row * 66 - 56
      return {
        art.rect(x + 9, y, 112, 56, 3, flat(palette.darken(color, 0.3))),
        art.emoji(rows[row][1], x + 38, y + 33, 44), art.emoji(rows[row][2], x + 92, y + 33, 44),
      }
    end),
  }
end

local function poster(x, y, tilt, color, emoji)
  return art.group { x = x, y = y, rotate = tilt,
    art.rect(-34, -46, 68, 92, 4, { fill = color, width = 3 }), art.emoji(emoji, 0, -6, 50),
    art.rect(-22, 28, 44, 6, 3, flat(palette.white, 0.8)), art.circle(0, -44, 4, { fill = palette.sun, width = 2 }) }
end

local function garland(draw)
  return {
    art.path("M0 6Q160 44 320 8Q480 44 640 6", { width = 2.5 }),
    art.each(0, 13, function(index)
      local x = 23 + index * 45.7
      return draw(x, 10 + 18 * math.sin(x % 320 / 320 * math.pi), index)
    end),
  }
end

local function home(look)
  return {
    art.fill(W, H, look.wall), look.paper, art.rect(0, FLOOR - 22, W, 22, 0, flat(look.skirting)),
    art.floorboards(W, FLOOR, H, look.floor), art.window(262, 52, 150, 124),
    art.path("M250 44H286Q284 120 266 186H250Z", look.curtain),
    art.path("M424 44H388Q390 120 408 186H424Z", look.curtain),
    shelf(12, look.shelf, look.wood), look.wall_things,
    art.rect(462, 160, 200, 70, 14, look.wood), art.rect(452, 204, 210, 66, 12, palette.white),
    art.rect(528, 198, 134, 74, 14, look.quilt), art.emoji(look.toy, 492, 192, 58),
    art.ellipse(290, 338, 230, 62, { fill = look.rug, stroke = palette.white, width = 6 }),
    art.ellipse(290, 338, 196, 46, { stroke = palette.white, width = 3, opacity = 0.5 }),
    art.shadow(52, 410, 36), art.emoji(look.clutter[1], 52, 382, 66),
    art.shadow(584, 402, 38), art.emoji(look.clutter[2], 584, 374, 66),
  }
end

local FLAGS = { palette.sky, palette.sun, palette.pink, palette.green }
picture("traning_home_0", W, H, home {
  wall = "#dff1ff", paper = art.stripes(W, FLOOR, 26, "#cde6fb", 1), skirting = "#a9cdee", floor = palette.wood,
  curtain = "#7fd6a8", wood = "#b07a4a", quilt = palette.violet, rug = "#8fdcf7", toy = "🦖", clutter = { "📦", "🐈" },
  shelf = { { "🤖", "🚀" }, { "📚", "🚃" }, { "🎮", "💿" } },
  wall_things = {
    poster(196, 104, -4, palette.deep_violet, "👾"), poster(482, 96, 5, palette.orange, "🦸"),
    garland(function(x, y, index)
      return art.polygon({ x - 14, y - 3, x + 14, y - 3, x, y + 22 }, { fill = FLAGS[index % 4 + 1], width = 2.5 })
    end),
  },
})
picture("traning_home_1", W, H, home {
  wall = "#ffe6ef", paper = art.dots(W, FLOOR - 20, 40, 5, palette.white, 0.9), skirting = "#f7bdd3", floor = "#f0c9a0",
  curtain = "#c8b6f0", wood = "#fff1e0", quilt = "#ff8fb8", rug = "#d9c8fb", toy = "🧸", clutter = { "🪴", "🐇" },
  shelf = { { "🎀", "🦄" }, { "📚", "🎤" }, { "🧁", "📷" } },
  wall_things = {
    poster(196, 104, 4, palette.pink, "🤴"), poster(482, 96, -5, palette.sky, "🌈"),
    garland(function(x, y, index)
      local outline = { fill = FLAGS[index % 4 + 1], width = 2.5 }
      return index % 2 == 0 and art.heart(x, y + 9, 11, outline) or art.star(x, y + 9, 13, outline)
    end),
  },
})

local function peak(x, height, color)
  local top, spread = FLOOR - height, height * 1.15
  local snow = spread * 0.3
  return {
    art.polygon({ x - spread, FLOOR, x, top, x + spread, FLOOR }, flat(color)),
    art.polygon({ x - snow, top + height * 0.3, x, top, x + snow, top + height * 0.3, x + snow / 3, top + height * 0.23,
      x, top + height * 0.33, x - snow / 3, top + height * 0.23 }, flat(palette.white)),
  }
end

picture("traning_bg_yama", W, H, {
  art.sky(W, H), art.cloud(110, 60, 120), art.cloud(540, 84, 100),
  peak(130, 130, "#a5b8ec"), peak(520, 140, "#a5b8ec"), peak(320, 200, "#8499de"),
  art.rect(0, FLOOR - 4, W, H, 0, flat("#8fd98f")), art.rect(0, 300, W, 96, 0, flat("#e6cc9c")),
  art.each(0, 4, function(index) return art.tree(70 + index * 125, 284, 96 + index % 2 * 26, "#4fb877") end),
  art.each(0, 5, function(index) return art.emoji(index % 2 == 0 and "🌼" or "🍄", 54 + index * 106, 416, 26) end),
})

picture("traning_bg_country", W, H, {
  art.sky(W, FLOOR), art.cloud(140, 92, 110), art.cloud(470, 108, 84),
  art.path("M0 190Q110 190 200 150Q270 124 360 168Q450 130 530 168Q580 190 640 190V436H0Z", flat("#9fdcae")),
  art.rect(0, 204, W, H, 0, flat("#c9e88a")),
  art.each(0, 3, function(index) return art.tree(80 + index * 160, 220, 58) end),
})

picture("traning_bg_live", W, H, {
  art.fill(W, H, art.gradient(palette.night, palette.deep_violet)), art.glow(320, 110, 240, palette.pink, 0.5),
  art.rect(-4, 180, W + 8, 60, 0, "#8f5bd0"), art.rect(-4, 172, W + 8, 16, 0, "#d9b8ff"),
  art.each(0, 12, function(index) return art.star(20 + index * 50, 214, 11, flat(FLAGS[index % 4 + 1])) end),
  art.pavement(W, 242, H, "#4a3d96"),
  art.each(0, 1, function(side)
    local x = 14 + side * 536
    return { art.rect(x, 52, 76, 122, 8, "#3b3466"), art.circle(x + 38, 134, 26, palette.grey),
      art.circle(x + 38, 134, 9, palette.ink), art.circle(x + 38, 80, 15, palette.grey) }
  end),
})

-- The places that only the higher level bands go to, numbered like the fields of the spots.
local PLACES = {
  [15] = { -- A riverside.
    art.sky(W, FLOOR, "evening"), art.glow(320, 150, 150, palette.sun), art.skyline(W, 184, 80, 5),
    art.rect(0, 180, W, 70, 0, flat(art.gradient("#8fb4f0", "#ffd0c0"))),
    art.each(0, 6, function(index)
      local x, y = 30 + index * 88, 196 + index % 3 * 16
      return art.line(x, y, x + 46, y, palette.white, 4, 0.6)
    end),
    art.rect(0, 246, W, H, 0, flat("#86cf86")), art.rect(0, 300, W, 100, 0, flat("#ecd0a8")),
    art.each(0, 5, function(index) return art.emoji("🌾", 54 + index * 106, 258, 44) end),
  },
  [22] = { -- Cherry trees.
    art.sky(W, FLOOR + 10), art.cloud(320, 50, 110), art.rect(0, FLOOR, W, H, 0, flat("#a9e09a")),
    art.each(0, 4, function(index) return art.tree(40 + index * 140, 262, 210 - index % 2 * 40, "#ffb7d2") end),
    art.each(1, 22, function(index) return art.emoji("🌸", index * 173 % W, 60 + index * 97 % 370, 18) end),
  },
  [23] = { -- A quarry, where every hero has his last fight.
    art.sky(W, FLOOR + 10, "evening"), art.circle(330, 130, 60, flat("#fff3c4")),
    art.polygon({ -8, 250, -8, 50, 90, 60, 120, 120, 190, 130, 250, 250 }, "#b9927a"),
    art.polygon({ 648, 250, 648, 30, 560, 44, 520, 130, 460, 140, 400, 250 }, "#a98268"),
    art.rect(-8, FLOOR, W + 16, H, 0, "#dcc0a0"),
    art.each(1, 7, function(index) return art.emoji("🪨", index * 181 % W, 262 + index % 2 * 150, 40) end),
  },
  [27] = { -- Fireworks over the town.
    art.sky(W, FLOOR + 10, "night"),
    art.each(0, 4, function(index)
      local x, y, color = 70 + index * 125, 70 + index % 2 * 50, FLAGS[index % 4 + 1]
      return { art.glow(x, y, 74, color, 0.6), art.burst(x, y, 60, 16, 16, flat(color)), art.sparkle(x, y, 22) }
    end),
    art.group { opacity = 0.55, art.skyline(W, FLOOR + 4, 80, 9) }, art.pavement(W, FLOOR, H, "#756cae"),
  },
}
for number, drawing in pairs(PLACES) do
  bake.picture(("spot_%03d.png"):format(number), W, H, art.join(drawing))
end

-- What each step is done with, from the first level band to the last.
local ICONS = {
  [0] = { "📦", "📺", "🎹", "🚗" },
  [1] = { "📰", "📕", "📜", "🔮" },
  [2] = { "🐢", "🐕", "🦍", "🦖" },
  [3] = { "🧢", "🕶️", "🎩", "👑" },
  [4] = { "🍰", "🏝️", "🏰", "🪐" },
  [5] = { "👾", "🏎️", "🐉", "🛸" },
  [7] = { "🏡", "⛩️", "🏯", "🗻" },
  [11] = { "📻", "🎤", "🎸", "🌟" },
  [16] = { "🪁", "🚁", "🛩️", "🚀" },
  [18] = { "🌷", "🐈", "🦚", "🦄" },
  [19] = { "⛄", "🎃", "👹", "🐲" },
  [6] = { "⏰" }, [21] = { "🎁" }, [22] = { "🎒" }, [23] = { "📜" }, [24] = { "💪" }, [25] = { "📋" },
}
for id, bands in pairs(ICONS) do
  for band, emoji in ipairs(bands) do
    picture(("traning_%03d_%d"):format(id, band - 1), 112, 112, art.emoji(emoji, 56, 56, 108))
  end
end
picture("idea", 56, 56, art.emoji("💡", 28, 28, 54))
picture("confetti", 16, 16, art.rect(1, 4, 14, 8, 2, flat(palette.white)))

particles.ambient("traning/home.plist", { image = "ui/sparkle.png", rate = 3, life = { 2, 4 }, size = { 8, 20 },
  area = { W, H }, angle = 90, speed = { 6, 16 }, opacity = 0.9, fade_out = 0.4, colors = { "#ffffff", "#fff3b0" } })
particles.ambient("traning/sparkles.plist", { image = "ui/sparkle.png", rate = 16, life = { 0.7, 1.2 },
  size = { 14, 36 }, area = { 280, 160 }, angle = 90, speed = { 50, 130 }, fade_out = 0.5,
  colors = { palette.sun, palette.white } })
particles.ambient("traning/confetti.plist", { image = "traning/confetti.png", rate = 26, life = 3, size = { 12, 20 },
  area = { W, 10 }, angle = { 255, 285 }, speed = { 130, 190 }, spin = { -300, 300 }, colors = FLAGS })
