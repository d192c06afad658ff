-- The title in both design widths: the logo drops over the evening town and the cast leaps in beneath it.
local art, figure, palette, ui = require "art", require "figure", require "palette", require "ui"
local cast = require "cast"

bake.bundled()

local LOGO_Y = 850
local HORIZON = 770
local LOOP = 240
local RAY_COUNT = 14 -- of ui.rays, which a loop turns by exactly one ray

-- Back to front; `x` is counted from the middle of the screen.
local FIGURES = {
  { id = 7, x = -125, y = 362, scale = 1.0, pose = { face = "starry", arm = 120 } },
  { id = 9, x = 125, y = 362, scale = 1.0, flip = true, pose = { face = "smug", arm = 70 } },
  { id = 15, x = -205, y = 215, scale = 1.15, pose = { face = "love", arm = 60, tilt = -6 } },
  { id = 6, x = 205, y = 215, scale = 1.15, flip = true, pose = { face = "happy", arm = 60, tilt = -6 } },
  { id = 0, x = 0, y = 184, scale = 1.42, pose = { arm = 115, off_arm = 40 } },
}

local CAPSULES = {
  { x = -262, y = 1030, radius = 30, color = "#ff4f63" },
  { x = 258, y = 1052, radius = 24, color = "#00a0e9" },
  { x = -270, y = 640, radius = 26, color = "#92d700" },
  { x = 268, y = 655, radius = 32, color = "#ff9f00" },
}

local function town(width, height)
  local middle = width / 2
  return art.join {
    art.fill(width, HORIZON, art.gradient("#2f2586", palette.violet, "#e884c8", "#ffd9a0")),
    art.each(1, 46, function(index)
      return art.sparkle(index * 197 % width, index * index * 31 % 430, 3 + index % 4 * 2, "#fff3d0")
    end),
    art.cloud(middle - 250, 500, 190, 0.3),
    art.cloud(middle + 240, 470, 150, 0.3),
    art.group { opacity = 0.45, art.skyline(width, HORIZON, 270, 11) },
    art.skyline(width, HORIZON + 4, 190, 2),
    art.pavement(width, HORIZON, height, "#9b86e6"),
    art.rect(0, HORIZON, width, height - HORIZON, 0, art.flat(art.gradient("#ffb0d090", "#4636b3b0", "#241d45ff"))),
    art.line(0, HORIZON, width, HORIZON),
    art.ellipse(middle, 880, 330, 92, art.flat("#fff3d0", 0.22)),
    art.ellipse(middle, 880, 330, 92, { stroke = "#fff3d0", width = 4, opacity = 0.6 }),
  }
end

local function emblem(side)
  local middle = side / 2
  return {
    art.circle(middle, middle, middle - 2, art.flat(palette.white)),
    art.capsule(middle, middle, middle - 12, palette.pink),
    art.circle(middle, middle, middle - 12, { width = 7 }),
    art.path("M84 92Q122 44 178 38", { stroke = palette.white, width = 14, opacity = 0.8 }),
    art.heart(middle + 62, 72, 24, palette.pink),
  }
end

local function word(text, size, fill)
  return function(width, height)
    local x, y = width / 2, height / 2 - 6
    local rim = { fill = palette.white, outline = 19, outline_color = palette.white }
    return {
      art.text(text, x, y + 8, size, rim),
      art.text(text, x, y, size, rim),
      art.text(text, x, y + 8, size, { fill = palette.ink, outline = 11 }),
      art.text(text, x, y, size, { fill = fill, outline = 11 }),
    }
  end
end

local function ribbon(width, height)
  local tail = palette.darken(palette.sky, 0.3)
  return {
    art.polygon({ 3, 16, 50, 16, 50, height - 3, 3, height - 3, 18, 39 }, tail),
    art.polygon({ width - 3, 16, width - 50, 16, width - 50, height - 3, width - 3, height - 3, width - 18, 39 }, tail),
    art.rect(32, 3, width - 64, height - 15, 8, palette.sky),
    art.text("推しへの愛が、力になる。", width / 2 + 6, 28, 28),
  }
end

local function figure_node(index, middle)
  local entry = FIGURES[index]
  local width, height = math.ceil(240 * entry.scale), math.ceil(270 * entry.scale)
  local drawing = art.group {
    x = width / 2, y = height - 4, scale = entry.scale, flip = entry.flip,
    figure.draw(cast.characters[entry.id], entry.pose),
  }
  return ui.sprite { "figure_" .. index, svg = drawing, size = { width, height }, anchor = { 0.5, 0 },
    at = { middle + entry.x, entry.y } }
end

local function shadow_node(index, middle)
  local entry = FIGURES[index]
  return ui.sprite { svg = art.shadow(60, 15, 58), size = { 120, 30 }, scale = entry.scale,
    at = { middle + entry.x, entry.y + 6 } }
end

local function capsule_node(index, middle)
  local entry = CAPSULES[index]
  local reach = entry.radius * 2
  local drawing = art.glow(reach, reach, reach, palette.white, 0.6)
    .. art.capsule(reach, reach, entry.radius, entry.color)
  return ui.sprite { "capsule_" .. index, svg = drawing, size = reach * 2, at = { middle + entry.x, entry.y },
    rotation = index % 2 == 0 and 20 or -20 }
end

local function names(prefix, count)
  return ui.each(1, count, function(index) return prefix .. index end)
end

local ANIMATIONS = {
  start = {
    ui.fade_in("rays", { delay = 14, frames = 20 }),
    ui.slide_in("emblem", { from = "top", distance = 460, frames = 26, ease = "bounceOut" }),
    ui.pop_in("word_1", { delay = 16, from = 2.2, frames = 12 }),
    ui.pop_in("word_2", { delay = 24, from = 2.2, frames = 12 }),
    ui.pop_in("ribbon", { delay = 34, frames = 12 }),
    ui.fade_in("shadows", { delay = 26, frames = 20 }),
    ui.stagger(names("figure_", #FIGURES), ui.slide_in,
      { delay = 22, from = "top", distance = 150, frames = 18, ease = "bounceOut" }),
    ui.stagger(names("capsule_", #CAPSULES), ui.pop_in, { delay = 34, frames = 12 }),
    ui.fade_in("play_start", { delay = 54, frames = 8 }),
  },
  loop = {
    frames = LOOP,
    ui.spin("rays", { degrees = 360 / RAY_COUNT, frames = LOOP }),
    ui.bob("logo", { distance = 10, frames = LOOP / 2, times = 2 }),
    ui.pulse("emblem", { scale = 1.04, frames = LOOP / 4, times = 4 }),
    ui.each(1, #CAPSULES, function(index)
      return ui.bob("capsule_" .. index, { distance = index % 2 == 0 and 22 or -18, frames = LOOP / 2, times = 2 })
    end),
    ui.each(1, #FIGURES, function(index)
      return ui.bob("figure_" .. index, { distance = 22, delay = index * 36, frames = 16, times = 2 })
    end),
  },
}

local function title(file, width)
  local middle = width / 2
  local background = ("title_town_%d.jpg"):format(width)
  bake.picture(background, width, ui.HEIGHT, town(width, ui.HEIGHT))

  ui.layout(file, ui.screen {
    size = { width, ui.HEIGHT },
    ui.image { "town", picture = background, size = { width, ui.HEIGHT } },
    ui.rays { "rays", size = 860, y = LOGO_Y, opacity = 150 },
    ui.particles { "twinkle", file = "twinkle.plist" },
    ui.each(1, #CAPSULES, function(index) return capsule_node(index, middle) end),
    ui.group { "logo", at = { middle, LOGO_Y },
      ui.sprite { "emblem", svg = emblem, size = 380, at = { 0, 30 } },
      ui.sprite { "word_1", svg = word("ソウル", 128, art.gradient("#fff6b0", palette.sun, palette.orange)),
        size = { 450, 190 }, at = { -30, 62 }, rotation = -5 },
      ui.sprite { "word_2", svg = word("カプセル", 112, art.gradient(palette.white, "#bfe9ff", palette.sky)),
        size = { 510, 176 }, at = { 20, -62 }, rotation = -5 },
      ui.sprite { "ribbon", svg = ribbon, size = { 460, 66 }, at = { 10, -170 }, rotation = -5 },
    },
    ui.group { "shadows", ui.each(1, #FIGURES, function(index) return shadow_node(index, middle) end) },
    ui.each(1, #FIGURES, function(index) return figure_node(index, middle) end),
    ui.label { "play_start", text = "タップしてスタート", size = 40, color = palette.sun, y = 122 },
    ui.text { "version", text = "Ver. " .. bake.master("game")[1].version, size = 20, color = palette.lilac,
      left = 20, y = 44 },
    ui.touch_area { "start" },
    ui.button { "data_delete", text = "データ再取得", style = "violet", size = { 184, 64 }, font_size = 22, right = 12,
      y = 44 },
  }, ANIMATIONS)
end

title("Title.csb", ui.WIDTH)
title("IpadTitle.csb", ui.WIDE)
