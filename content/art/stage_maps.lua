-- The maps of the story stages: an island with scenery, and a road through the spots as the master data places them.
local art, palette = require "art", require "palette"

local WIDTH, HEIGHT = 640, 790
-- From the middle of a spot's picture down to its base, and to its name.
local BASE_DROP, NAME_DROP = 50, 104
local ISLAND = "M110 44Q320 14 530 44Q622 58 622 160Q630 400 622 640Q620 740 520 746Q320 762 120 746Q20 740 18 640"
  .. "Q10 400 18 160Q18 58 110 44Z"
local flat = art.flat

local function house(x, ground, width, height, color, lit)
  return { art.shadow(x + width / 2, ground, width * 0.7), art.building(x, ground, width, height, color, lit) }
end

local function railway(y)
  return {
    art.rect(0, y - 16, WIDTH, 32, 0, flat("#b9b0cf")),
    art.each(0, 32, function(i) return art.line(i * 20, y - 12, i * 20, y + 12, "#8d7568", 5) end),
    art.line(0, y - 7, WIDTH, y - 7, palette.white, 3), art.line(0, y + 7, WIDTH, y + 7, palette.white, 3),
  }
end

local function train(x, y)
  return art.each(0, 2, function(car)
    local left = x + car * 70
    return {
      art.rect(left, y - 34, 68, 36, 8, { fill = palette.white, width = 3 }),
      art.rect(left + 2, y - 11, 64, 6, 0, flat(palette.green)),
      art.each(0, 2, function(i) return art.rect(left + 8 + i * 19, y - 28, 14, 13, 3, flat(palette.sky)) end),
    }
  end)
end

local function water(d, color)
  return art.path(d, { fill = color, stroke = palette.lighten(color, 0.6), width = 7 })
end

local function ripple(x, y)
  return art.path(("M%d %dq7-7 14 0t14 0"):format(x, y), { stroke = palette.white, width = 3, opacity = 0.7 })
end

local function scatter(count, draw)
  return art.each(1, count, function(i) return draw(30 + i * 173 % 580, 50 + i * 277 % 690, i) end)
end

local function tent(x, ground, color)
  return art.group { x = x, y = ground,
    art.shadow(0, 0, 40), art.rect(-28, -28, 56, 28, 2, { fill = palette.cream, width = 3 }),
    art.rect(-9, -20, 18, 20, 2, flat(palette.deep_violet)), art.polygon({ -36, -26, 0, -58, 36, -26 }, { fill = color, width = 3 }),
  }
end

local function big_wheel(x, y, radius)
  local colors = { palette.pink, palette.sun, palette.sky, palette.lime }
  return art.group { x = x, y = y,
    art.glow(0, 0, radius * 1.5, palette.pink, 0.5), art.circle(0, 0, radius, { stroke = palette.lilac, width = 4 }),
    art.each(0, 7, function(i)
      return art.group { rotate = i * 45, art.line(0, 0, 0, radius, palette.lilac, 2),
        art.circle(0, radius, 10, { fill = colors[i % 4 + 1], width = 3 }) }
    end),
    art.path(("M-26 %dL0 0L26 %d"):format(radius + 24, radius + 24), { stroke = palette.white, width = 5 }),
  }
end

-- `ground` is cut to the island; `scenery` stands on it, in front of the road.
local STAGES = {
  [0] = { land = "#e9e3f5", cliff = "#9a8fc4", road = "#8e88ad",
    ground = {
      art.dots(WIDTH, HEIGHT, 44, 3, "#d3cbe8"), railway(706), art.ellipse(90, 500, 84, 44, flat("#b8e8a8")),
      art.ellipse(560, 372, 84, 44, flat("#b8e8a8")), art.ellipse(180, 176, 170, 50, flat("#d3cbe8")),
    },
    scenery = {
      house(44, 168, 70, 110, "#aebcf0"), house(186, 160, 72, 124, "#b5e2d6"), house(108, 178, 84, 164, "#f5b8d2"),
      house(252, 150, 56, 80, "#ffd9a8"), art.emoji("📺", 150, 52, 48), art.emoji("🎧", 222, 70, 38),
      art.tree(56, 506, 66), art.tree(100, 516, 54), art.tree(548, 376, 58), art.tree(590, 386, 70, "#ffb7d0"),
      train(370, 708), art.emoji("🚕", 322, 462, 46), art.emoji("🚦", 330, 252, 36), art.emoji("🐈", 586, 632, 34),
    },
  },
  { land = "#a9e39a", cliff = "#b07a4a", road = "#f3dfb4",
    ground = {
      scatter(46, function(x, y, i)
        return i % 3 == 0 and art.burst(x, y, 7, 4, 5, flat(i % 2 == 0 and palette.white or "#ffb7d0"))
          or art.path(("M%d %dl4 7l4-7"):format(x, y), { stroke = "#7cc878", width = 3 })
      end),
      water("M-10 660Q90 620 190 660Q290 700 270 780H-10Z", "#7fd4ff"), ripple(60, 700), ripple(190, 724),
      art.fill(WIDTH, 330, art.gradient("#ff9d6bd0", "#ff9d6b00")),
    },
    scenery = {
      art.tree(386, 130, 96, "#ffb7d0"), art.tree(566, 150, 110), art.tree(476, 158, 124, "#ffb7d0"),
      art.emoji("🎈", 330, 70, 44), art.tree(52, 384, 66), art.tree(98, 372, 52, "#ffb7d0"), tent(574, 524, palette.sky),
      art.emoji("🦆", 136, 688, 42), art.emoji("🎵", 322, 256, 34), art.emoji("🎀", 318, 548, 32),
    },
  },
  { land = "#4f4a9e", cliff = "#2f2a66", road = "#8f86d8",
    ground = {
      scatter(40, function(x, y, i) return art.sparkle(x, y, 3 + i % 3 * 2, i % 4 == 0 and palette.sun or "#a79ff0") end),
      water("M-10 250Q160 230 300 300Q440 370 650 330V410Q440 450 290 400Q140 350-10 400Z", "#3f7fe0"),
      ripple(30, 300), ripple(420, 384), ripple(570, 366), art.glow(470, 190, 200, palette.pink, 0.6),
    },
    scenery = {
      house(40, 190, 60, 96, "#6f66c4", palette.sun), house(226, 170, 60, 110, "#7d6fd6", palette.sun), big_wheel(162, 102, 62),
      art.emoji("⛴️", 510, 366, 52), tent(72, 510, palette.pink), tent(410, 716, palette.sun), tent(490, 728, palette.sky),
      tent(566, 706, palette.green), art.star(580, 112, 18), art.star(340, 76, 12),
    },
  },
}

local function spots_of(stage, all_spots)
  local spots = {}
  for id in stage.spot_id:gmatch("%d+") do
    local row = all_spots[id]
    spots[#spots + 1] = { x = tonumber(row.w), y = HEIGHT - tonumber(row.h), name = row.name }
  end
  return spots
end

local function road(spots, color)
  local d = ("M%g %g"):format(spots[1].x, spots[1].y + BASE_DROP)
  for index = 2, #spots do
    local from, to = spots[index - 1], spots[index]
    local bend = (to.x - from.x) * 0.75
    d = d .. ("C%g %g %g %g %g %g"):format(from.x + bend, from.y + BASE_DROP, to.x - bend, to.y + BASE_DROP, to.x,
      to.y + BASE_DROP)
  end
  return {
    art.path(d, { stroke = palette.darken(color, 0.3), width = 46 }),
    art.path(d, { stroke = color, width = 38 }),
    ('<g stroke-dasharray="12 16">%s</g>'):format(art.path(d, { stroke = palette.white, width = 4 })),
  }
end

local function name_plate(spot, number)
  local width = bake.text_width(spot.name, 22) + 62
  return art.group { x = spot.x - width / 2, y = spot.y + NAME_DROP,
    art.rect(0, -18, width, 36, 18, { fill = palette.cream, width = 3 }),
    art.circle(18, 0, 18, { fill = palette.sun, width = 3 }),
    art.text(number, 18, 0, 22, { fill = palette.ink, outline = 0 }),
    art.text(spot.name, 44, 0, 22, { fill = palette.ink, outline = 0, align = "left" }),
  }
end

local all_spots = {}
for _, row in ipairs(bake.master("spot")) do all_spots[row.id] = row end

for _, stage in ipairs(bake.master("stage")) do
  local id = tonumber(stage.id)
  local look = STAGES[id]
  if look then
    local spots = spots_of(stage, all_spots)
    bake.picture(("menu_stage_%03d.png"):format(id), WIDTH, HEIGHT, art.join {
      art.group { y = 22, art.path(ISLAND, look.cliff) },
      art.clip(art.path(ISLAND, look.land), { art.fill(WIDTH, HEIGHT, look.land), look.ground }),
      art.path(ISLAND, {}),
      road(spots, look.road),
      look.scenery,
      art.each(1, #spots, function(index) return name_plate(spots[index], index) end),
    })
    bake.picture(("menu_stage_%03d_shadow.png"):format(id), WIDTH / 2, HEIGHT / 2,
      art.group { scale = 0.5, art.path(ISLAND, flat(palette.ink, 0.22)) })
  end
end
