-- The landmarks that stand for the spots, by "img_id". Each is drawn about the middle of its round base, y down.
local art, palette = require "art", require "palette"

local WIDTH, HEIGHT, BASE_Y = 200, 180, 138
local GLASS, STEEL, CARDBOARD = "#bfe9ff", "#aab4d6", "#dba868"
local flat = art.flat

local function thin(fill)
  return { fill = fill, width = 3 }
end

local function box(x, y, width, height, fill, radius)
  return art.rect(x, y, width, height, radius or 4, thin(fill))
end

local function panes(x, y, count, step, fill)
  return art.each(0, count - 1, function(i) return art.rect(x + i * step, y, step - 7, 15, 3, flat(fill or GLASS)) end)
end

local function awning(x, y, count, color)
  return art.each(0, count - 1, function(i)
    local d = ("M%d %dh20v16a10 9 0 0 1-20 0Z"):format(x + i * 20, y)
    return art.path(d, thin(i % 2 == 0 and color or palette.white))
  end)
end

local function sign(text, y, width, color)
  return { box(-width / 2, y - 15, width, 30, color, 9), art.text(text, 0, y, 19, { max_width = width - 14 }) }
end

local function person(x, y, color)
  return {
    art.path(("M%d %dv-8a9 9 0 0 1 18 0v8Z"):format(x - 9, y), thin(color)),
    art.circle(x, y - 23, 8, thin(palette.skin)),
    art.path(("M%d %da8 8 0 0 1 16 0Z"):format(x - 8, y - 25), flat(palette.ink)),
  }
end

local SHIRTS = { palette.pink, palette.sky, palette.sun, palette.green, palette.violet }

local function queue(x, y, count, dx, dy)
  return art.each(0, count - 1, function(i) return person(x + i * dx, y + i * dy, SHIRTS[i % #SHIRTS + 1]) end)
end

local function carton(x, y, side)
  return { box(x, y - side, side, side, CARDBOARD), art.rect(x + side / 2 - 4, y - side + 2, 8, 13, 0, flat(palette.cream)) }
end

local LANDMARKS = {
  [0] = { ground = "#d9d4ea", -- A station.
    box(-72, -56, 144, 60, "#f2937a"), art.polygon({ -80, -56, -66, -74, 66, -74, 80, -56 }, thin("#4fa58b")),
    box(-24, -100, 48, 104, palette.cream), art.polygon({ -32, -100, 0, -128, 32, -100 }, thin("#4fa58b")),
    art.circle(0, -74, 15, thin(palette.white)), art.path("M0-83v9h7", { width = 3 }),
    art.path("M-15 4v-26a15 15 0 0 1 30 0v26Z", thin(palette.deep_violet)),
    panes(-65, -42, 2, 21), panes(31, -42, 2, 21), art.emoji("🚃", 58, 4, 48),
  },
  { ground = palette.sand, -- A hobby shop.
    box(-62, -84, 124, 90, "#ffe2a8"), box(-52, -38, 62, 34, GLASS), art.emoji("🚀", -34, -20, 26),
    art.emoji("🧸", -6, -19, 24), box(20, -38, 32, 44, palette.orange), awning(-70, -62, 7, palette.red),
    art.emoji("🤖", 0, -112, 48), sign("ホビー", -80, 92, palette.orange),
  },
  { ground = "#cfc6f5", -- An arcade.
    box(-60, -104, 120, 110, palette.violet, 10), box(-46, -76, 92, 44, palette.night, 8), art.emoji("👾", 0, -54, 42),
    box(-22, -24, 44, 30, GLASS), art.line(0, -24, 0, 6, palette.ink, 3), sign("GAME", -104, 104, palette.pink),
    art.each(0, 4, function(i)
      return { art.circle(-53, -78 + i * 18, 3.5, flat(palette.sun)), art.circle(53, -78 + i * 18, 3.5, flat(palette.sun)) }
    end),
    art.emoji("🕹️", 66, -2, 44),
  },
  { ground = "#8e88ad", -- A street closed to cars.
    art.each(-2, 2, function(i) return art.rect(i * 26 - 8, -8, 16, 32, 2, flat(palette.white)) end),
    box(-64, -100, 44, 86, "#aebcf0"), box(-22, -126, 46, 108, "#f5b8d2"), box(22, -92, 44, 78, "#b5e2d6"),
    panes(-57, -88, 2, 18, palette.white), panes(-14, -114, 2, 18, palette.white), panes(-14, -92, 2, 18, palette.white),
    box(-78, -60, 10, 66, palette.red), box(68, -60, 10, 66, palette.red), sign("歩行者天国", -58, 150, palette.sky),
    queue(-34, 18, 3, 34, 0),
  },
  { ground = "#9fe08f", -- A fountain.
    art.tree(-58, -10, 92), art.tree(60, -10, 100, "#ffb7d0"),
    art.path("M-54-6v12a54 18 0 0 0 108 0v-12Z", thin(palette.lilac)), art.ellipse(0, -6, 54, 18, thin("#6fd0ff")),
    box(-7, -50, 14, 44, palette.lilac), art.path("M-28-54a28 16 0 0 0 56 0Z", thin(palette.lilac)),
    art.path("M0-56q-2-66-26-36q-14 22-16 78M0-56q2-66 26-36q14 22 16 78", { stroke = palette.sky, width = 7 }),
    art.sparkle(0, -116, 11, palette.sky),
  },
  { ground = palette.sand, -- A stall and its queue.
    box(-52, -72, 104, 58, palette.deep_violet), art.emoji("👕", -22, -46, 32), art.emoji("💿", 22, -46, 28),
    box(-58, -32, 116, 26, palette.cream), art.polygon({ -60, -84, 0, -124, 60, -84 }, thin(palette.pink)),
    awning(-60, -84, 6, palette.pink), art.heart(0, -100, 10, flat(palette.white)), queue(-56, 14, 5, 28, 2),
  },
  { ground = "#b9a5e0", -- A live house.
    art.polygon({ -30, -80, -76, -132, -40, -136 }, flat(palette.sun, 0.7)),
    art.polygon({ 30, -80, 76, -132, 40, -136 }, flat(palette.sun, 0.7)),
    box(-64, -84, 128, 90, "#51428f", 8), art.path("M-20 6v-30a20 20 0 0 1 40 0v30Z", thin(palette.sun)),
    box(-56, -48, 28, 38, palette.pink), art.star(-42, -29, 10, flat(palette.white)),
    box(28, -48, 28, 38, palette.sky), art.heart(42, -29, 9, flat(palette.white)),
    sign("LIVE", -78, 96, palette.pink), art.emoji("🎤", 0, -114, 42),
  },
  { ground = "#ffd0a8", -- A rooftop at dusk.
    art.circle(24, -90, 42, thin(art.gradient(palette.sun, "#ff7a59"))), art.cloud(-54, -108, 56),
    box(-52, -62, 104, 70, "#9d8ad6"), panes(-42, -48, 4, 23, palette.sun), panes(-42, -22, 4, 23, "#ffe9a8"),
    box(-46, -96, 32, 34, palette.lilac), box(-36, -84, 13, 22, palette.deep_violet),
    art.each(0, 5, function(i) return art.line(-10 + i * 12, -78, -10 + i * 12, -62, palette.ink, 3) end),
    art.line(-14, -78, 52, -78, palette.ink, 3),
  },
  { ground = "#8f96d8", -- A queue before dawn.
    art.circle(0, -66, 62, thin(art.gradient(palette.deep_violet, "#ffb0b8"))), art.emoji("🌙", 22, -98, 38),
    art.sparkle(-26, -104, 7), art.line(-46, -60, -46, -4, palette.ink, 5), art.group { x = -42, sign("最後尾", -66, 80, palette.red) },
    queue(66, -2, 4, -26, 0), queue(-56, 18, 5, 27, 1),
  },
  { ground = "#c9d8f7", -- An exhibition hall.
    art.path("M-78 4v-58q78-84 156 0v58Z", thin("#f2f6ff")), art.path("M-84-52q84-96 168 0q-84-66-168 0Z", thin(palette.sky)),
    box(-62, -30, 124, 34, GLASS), art.each(-1, 1, function(i) return art.line(i * 31, -30, i * 31, 4, palette.ink, 3) end),
    sign("東", -54, 44, palette.red), art.line(0, -100, 0, -132, palette.ink, 3),
    art.polygon({ 0, -132, 30, -123, 0, -113 }, thin(palette.pink)), art.emoji("📚", 66, 4, 42),
  },
  { ground = "#5b7be0", -- A bridge of lights.
    art.path("M-84-34Q-58-48-44-110Q0-20 44-110Q58-48 84-34", { stroke = palette.sun, width = 5 }),
    art.each(-1, 1, function(i) return art.line(i * 20, -66 - math.abs(i) * 9, i * 20, -34, palette.sun, 3) end),
    box(-51, -116, 14, 124, STEEL), box(37, -116, 14, 124, STEEL), box(-88, -36, 176, 16, palette.lilac, 7),
    art.star(-44, -122, 11), art.star(44, -122, 11), art.path("M-24 6h20M6 16h24", { stroke = palette.white, width = 3 }),
  },
  { ground = "#6a4fc9", -- The great capsule.
    art.glow(0, -62, 76, palette.pink), art.path("M-46 8l10-26h72l10 26Z", thin(STEEL)),
    art.capsule(0, -68, 56, "#b040d8"), art.circle(0, -68, 20, thin(palette.white)), art.heart(0, -67, 12),
    art.capsule(-74, -92, 12, palette.sky), art.capsule(74, -104, 10, palette.lime), art.capsule(72, -34, 13, palette.orange),
    art.capsule(-70, -26, 10, palette.red),
  },
  { ground = "#ffe9a8", -- A shopping street.
    box(-70, -62, 64, 66, palette.cream), box(6, -62, 64, 66, "#ffe2c4"), box(-56, -30, 36, 34, GLASS),
    box(20, -30, 36, 34, GLASS), awning(-68, -58, 3, palette.green), awning(8, -58, 3, palette.red),
    art.emoji("💰", 0, -112, 50), sign("大売り出し", -78, 150, palette.red), art.emoji("🪙", -66, 8, 30),
    art.emoji("🪙", 0, 14, 34), art.emoji("🪙", 66, 8, 30),
  },
  { ground = "#d8c3a0", -- A warehouse.
    box(-62, -76, 124, 80, STEEL), art.polygon({ -72, -74, 0, -118, 72, -74 }, thin("#d8685a")),
    box(-34, -58, 68, 62, palette.night), art.glow(0, -22, 40, palette.sun), art.emoji("💎", 0, -24, 44),
    carton(-80, 14, 36), carton(-72, -22, 28), carton(42, 16, 36), art.emoji("⛏️", 62, -38, 38),
  },
}

for id, landmark in pairs(LANDMARKS) do
  bake.picture(("menu_spot_%03d.png"):format(id), WIDTH, HEIGHT, art.group { x = WIDTH / 2, y = BASE_Y,
    art.path("M-94 0v8a94 30 0 0 0 188 0v-8Z", palette.darken(landmark.ground, 0.35)),
    art.ellipse(0, 0, 94, 30, landmark.ground),
    { table.unpack(landmark) },
  })
end

-- It is centred on a spot, so only its top is drawn on.
bake.picture("next.png", 132, 262, art.join {
  art.path("M26 4h80a22 22 0 0 1 0 44h-24l-16 24l-16-24h-24a22 22 0 0 1 0-44Z", art.gradient("#ff8db8", palette.pink)),
  art.text("NEXT", 66, 26, 27),
})
