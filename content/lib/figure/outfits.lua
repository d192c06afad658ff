-- Clothes, drawn about the hips: the shoulders are 52 above them and the feet 36 below.
local pen = require "figure.pen"
local shape, line, disc, box, both, shade = pen.shape, pen.line, pen.disc, pen.box, pen.both, pen.shade

local WHITE, GOLD = "#ffffff", "#ffd23f"
local SHIRT = "M-20-54H20Q27-52 28-42L32 3Q0 12-32 3L-28-42Q-27-52-20-54Z"
local GOWN = "M-20-54H20Q27-52 28-42L39 20Q0 28-39 20L-28-42Q-27-52-20-54Z"
local SKIRT = "M-26-14H26L43 13Q0 26-43 13Z"
local BODICE = "M-20-54H20Q27-52 28-42L26-10Q0-5-26-10L-28-42Q-27-52-20-54Z"

-- A garment with its pattern kept inside the outline and the chin's shadow on it.
local function cloth(id, path, color, pattern)
  local shadow = pen.faint(0.16, pen.oval(0, -52, 30, 12, pen.INK, 0) .. shape("M-44-60H-22L-24 30H-44Z", pen.INK, 0))
  return shape(path, color, 0) .. pen.inside(id, path, (pattern or "") .. shadow) .. shape(path, "none")
end

local function bow(y, color)
  return pen.at(1, y, both(shape("M0 0L13-7V8Z", color, 2.5)) .. disc(0, 0, 3.5, color, 2.5))
end

local function buttons(color)
  return disc(2, -32, 2.6, color, 0) .. disc(2, -19, 2.6, color, 0) .. disc(2, -6, 2.6, color, 0)
end

-- Each takes the main and the accent colour. `skirt` bares the legs, `short` the forearms; `sleeve` recolours them.
local wear = {}

wear.tee = { short = true, draw = function(c, a)
  return cloth("shirt", SHIRT, c, pen.star(2, -20, 13, a, 0))
end }

wear.stripes = { draw = function(c, a)
  return cloth("shirt", SHIRT, c, line("M-34-36H34M-34-21H34M-34-6H34", 7, a))
end }

wear.plaid = { draw = function(c, a)
  local checks = pen.faint(0.45, line("M-18-56V10M2-56V10M22-56V10", 7, shade(c, 0.6))) ..
    pen.faint(0.45, line("M-34-36H34M-34-16H34", 7, a))
  return cloth("shirt", SHIRT, c, checks .. line("M-34 3Q0 11 34 3", 10, "#6b4a3a")) ..
    both(shape("M0-44L10-35L17-50Z", WHITE, 2.5))
end }

wear.hoodie = { draw = function(c, a)
  return cloth("shirt", SHIRT, c, shape("M-12-17H16L21-1H-17Z", shade(c, 0.18), 2.5)) ..
    shape("M-30-54Q-26-36 1-38Q28-36 30-54Z", pen.tint(c, 0.25), 3) .. line("M-6-38V-25M9-38V-25", 3, a)
end }

wear.jersey = { draw = function(c, a)
  return cloth("shirt", SHIRT, c, line("M-34-30L2-22L34-30", 7, a) .. line("M2-52V10", 2.5)) ..
    disc(2, -36, 3, WHITE, 2)
end }

wear.suit = { draw = function(c, a)
  return cloth("shirt", SHIRT, c, shape("M-14-54L2-14L17-54Z", WHITE, 2.5) .. line("M2-14V10", 2.5)) ..
    shape("M2-45L7-40L5-37L8-24L2-16L-4-24L-1-37L-3-40Z", a, 2)
end }

wear.uniform = { draw = function(c, a)
  return cloth("shirt", SHIRT, c, line("M-4-46V10", 2, shade(c, 0.5)) .. buttons(GOLD) .. line("M13-30H23", 4, a)) ..
    both(box(17, -54, 15, 7, 3, GOLD, 2.5))
end }

wear.vest = { sleeve = "accent", draw = function(c, a)
  local side = shape("M8-56L7 12H36V-56Z", c, 2.5) .. box(12, -16, 14, 13, 2, shade(c, 0.2), 2) ..
    box(12, -34, 11, 11, 2, shade(c, 0.2), 2)
  return cloth("shirt", SHIRT, a, both(side))
end }

wear.overalls = { sleeve = "accent", draw = function(c, a)
  return cloth("shirt", SHIRT, a, both(pen.cord("M14-56V-30", 4, c)) ..
    shape("M-18-32H18L20-12L36-8V14H-36V-8L-20-12Z", c, 2.5) .. both(disc(12, -27, 2.6, GOLD, 0)) ..
    box(-8, -19, 17, 12, 3, shade(c, 0.2), 2))
end }

wear.happi = { draw = function(c, a)
  return cloth("gown", GOWN, c, shape("M-9-56H12V30H-9Z", WHITE, 0) .. pen.heart(1.5, -18, 7, c, 0) ..
    line("M-44 12L-34 4L-26 14L-18 6M20 6L28 14L36 4L44 12", 4, WHITE) .. line("M-12-56V28M15-56V28", 7, a))
end }

wear.coat = { draw = function(c, a)
  return cloth("gown", GOWN, c, shape("M-10-56L-8 28H12L14-56Z", a, 2.5) .. both(line("M19-2H29", 2.5))) ..
    pen.at(2, 0, both(shape("M10-52L22-46L17-36L20-32L10-18Z", pen.tint(c, 0.2), 2.5)))
end }

wear.kimono = { draw = function(c, a)
  return cloth("gown", GOWN, c, pen.cord("M-14-56L2-34", 4, WHITE) .. pen.cord("M16-56L-6-22", 4, WHITE) ..
    box(-40, -22, 80, 15, 0, a, 2.5) .. line("M-6-7V26", 2.5) .. pen.star(20, 8, 6, WHITE, 0, 5, 0.7) ..
    pen.star(-22, 10, 5, WHITE, 0, 5, 0.7))
end }

wear.armor = { draw = function(c, a)
  return cloth("shirt", SHIRT, c, shape("M-26-50L2-16L28-50L2-36Z", WHITE, 2.5) .. box(-36, -9, 72, 10, 0, a, 2.5)) ..
    disc(2, -4, 8, GOLD, 3) .. both(shape("M18-56Q40-60 42-38Q28-36 20-44Z", a, 3))
end }

wear.sailor = { skirt = true, sleeve = WHITE, draw = function(c, a)
  return cloth("skirt", SKIRT, c, line("M-14-10L-22 20M0-10V22M14-10L22 20", 2, shade(c, 0.5))) ..
    cloth("bodice", BODICE, WHITE, shape("M-30-56V-42L1-28L30-42V-56L1-42Z", c, 2.5)) .. bow(-28, a)
end }

wear.dress = { skirt = true, short = true, draw = function(c, a)
  local frills = {}
  for i = -3, 3 do frills[#frills + 1] = { 12.5 * i, 19 - 0.7 * i * i, 9 } end
  return pen.cloud(frills, WHITE) .. cloth("skirt", SKIRT, c, line("M-42 6Q0 19 42 6", 4, a)) ..
    cloth("bodice", BODICE, c, line("M-30-12Q0-6 30-12", 8, a)) .. bow(-35, a)
end }

wear.apron = { skirt = true, short = true, draw = function(c, a)
  return cloth("skirt", SKIRT, c, shape("M-16-14L-24 8Q0 20 26 8L18-14Z", WHITE, 2.5)) ..
    cloth("bodice", BODICE, c, shape("M-18-56L-13-8H15L20-56Z", WHITE, 2.5)) .. bow(-37, a)
end }

-- What is carried on the back, behind everything else.
local behind = {}

function behind.backpack(c)
  return pen.at(-40, -34, box(-5, -52, 11, 60, 3, WHITE, 3) .. line("M-3-38L4-42M-3-26L4-30", 3, "#ff5c9a"), -38) ..
    box(-50, -50, 50, 50, 14, c) .. box(-54, -26, 16, 22, 5, shade(c), 3)
end

function behind.cape(c)
  return shape("M-24-54Q-52-20-64 24Q-44 18-32 28Q0 20 30 28Q42 18 58 22Q48-20 24-54Z", c)
end

function behind.wings(c)
  return both(shape("M20-36Q48-66 84-60Q84-44 72-40Q78-28 62-24Q64-10 46-12Q34-4 20-18Z", c) ..
    line("M50-42L68-42M46-28L60-26", 2.5, shade(c, 0.3)))
end

function behind.bat_wings(c)
  return both(shape("M20-34L58-62Q84-46 86-16Q72-28 64-14Q52-26 44-8Q34-20 20-14Z", c))
end

function behind.tail(c)
  return shape("M-20-12Q-52 6-72-26Q-74 26-18 14Z", c)
end

function behind.scarf(c)
  return shape("M-14-52Q-50-62-82-44L-68-38L-78-24Q-46-42-14-38Z", c)
end

return { wear = wear, behind = behind }
