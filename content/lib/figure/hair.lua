-- Hair styles, drawn about the centre of the head (54 wide and 50 high each way).
-- A style takes the colour and returns what lies in front of the face and what hangs behind the body.
local pen = require "figure.pen"
local shape, line, both, shade = pen.shape, pen.line, pen.both, pen.shade

local PARTED = "M-58 24Q-70-66 0-64Q70-66 58 24L47 18L45-14Q12-12-8-38Q-20-16-45-11L-47 18Z"
local FRINGE = "M-58 28Q-70-66 0-64Q70-66 58 28L47 24L45-15L22-14L19-25L15-14L-16-14L-20-26L-24-14L-45-15L-47 24Z"
local WISPS = "M-57 20Q-69-66 0-64Q69-66 57 20Q46 8 44-20Q36-12 24-12Q24-22 19-30Q12-14-2-11Q-8-20-9-30" ..
  "Q-18-14-30-11Q-36-16-38-24Q-46 4-57 20Z"

local function shine(color, y)
  return pen.at(0, y or 0, line("M-34-42Q-22-53-4-54M8-54L14-53", 5, pen.tint(color, 0.5)))
end

local function capped(path, color)
  return shape(path, color) .. shine(color)
end

local hair = {}

function hair.messy(c)
  return shape("M-2-60Q-4-82 18-84Q8-74 12-60Z", c) ..
    capped("M-56 8L-66-8L-60-14Q-58-66 0-64Q58-66 60-14L66-8L56 8L45-19L31-8L17-28L0-9L-17-28L-33-8L-45-21Z", c)
end

function hair.spiky(c)
  return shape("M-56 6L-76-30L-56-34L-60-68L-30-58L-10-92L12-60L48-78L48-46L76-40L56 6L43-22L24-12L6-30L-14-11" ..
    "L-38-25Z", c) .. line("M-36-42L-24-47M-12-66L-9-72", 5, pen.tint(c, 0.5))
end

function hair.flame(c)
  return shape("M-56 8Q-78-14-76-48Q-64-42-58-44Q-60-68-44-86Q-38-70-26-68Q-18-92 6-102Q4-80 20-70Q34-74 44-90" ..
    "Q58-68 56-46Q66-44 78-52Q78-14 56 8L44-22L26-14L12-30L0-8L-14-30L-28-14L-44-22Z", c) ..
    shape("M-24-40Q-28-52-22-58Q-14-54-10-56Q-8-70 0-78Q2-62 14-56Q22-58 26-62Q30-50 24-40Q0-48-24-40Z",
      pen.tint(c, 0.5), 0)
end

function hair.side(c)
  return capped("M-56 8Q-68-58-22-62Q70-76 56 8L47-14Q4-14-24-40Q-30-22-47-14Z", c) ..
    line("M-24-40L-22-60", 3, shade(c, 0.5))
end

function hair.swept(c)
  return capped("M-57 14Q-70-66 0-64Q68-68 60 0L66 16Q48 10 44-22Q36-20 28-34Q14-2-14-6Q-6-12-6-18Q-22-6-45-8Z", c),
    shape("M-54 0L-64 40L-44 34L-36 46L36 46L44 34L64 40L54 0Z", shade(c))
end

function hair.bowl(c)
  return capped("M-61 2Q-68-68 0-66Q68-68 61 2Q54 4 48 0L46-13Q0-19-46-13L-48 0Q-54 4-61 2Z", c) ..
    line("M-22-17V-28M2-18V-31M26-17V-28", 2.5, shade(c, 0.5))
end

function hair.crop(c)
  return shape("M-55 0Q-62-34-46-56L-34-54L-26-64L-12-58L0-66L12-58L26-64L34-54L46-56Q62-34 55 0L46-8L42-27" ..
    "Q0-35-42-27L-46-8Z", c) .. line("M-30-46L-14-49", 5, pen.tint(c, 0.4))
end

function hair.afro(c)
  local puffs, curls = { { 0, -26, 60 } }, {}
  for i = 0, 8 do
    local angle = math.rad(-18 + 27 * i)
    puffs[#puffs + 1] = { 58 * math.cos(angle), -22 - 52 * math.sin(angle), 25 }
  end
  for i = -2, 2 do curls[#curls + 1] = { 21 * i, -38 + 3.5 * i * i, 17 } end
  return pen.cloud(curls, c) .. shape("M-62-26Q-30-46 0-40Q30-46 62-26Q50-74 0-74Q-50-74-62-26Z", c, 0) ..
    shine(c, -22), pen.cloud(puffs, c)
end

function hair.pompadour(c)
  return shape("M-56 10Q-66-56-10-60L40-50Q60-30 56 10L46-4L42-26L-40-26L-46-4Z", shade(c, 0.15)) ..
    shape("M-36-32Q-50-74 10-80Q84-90 88-54Q86-26 40-26Q0-18-36-32Z", c) ..
    line("M-14-60Q24-76 62-68", 5, pen.tint(c, 0.5)) .. line("M0-40Q44-36 68-50", 3, shade(c, 0.5))
end

function hair.mohawk(c)
  return shape("M-16-34L-34-70L-16-66L-14-96L2-76L18-100L22-68L40-76L20-34Q2-24-16-34Z", c)
end

function hair.bald(c)
  return both(pen.cloud({ { 53, -14, 12 }, { 56, -1, 11 } }, c)) .. line("M-28-34Q-18-42-6-43", 5, "#ffffff")
end

function hair.topknot(c)
  return shape("M-7-58L-20-88L-6-84L2-94L10-84L22-88L9-58Z", c) .. pen.box(-11, -70, 24, 10, 4, "#ffffff", 3) ..
    capped("M-56 8Q-66-64 0-62Q66-64 56 8L46-8Q44-34 20-34L2-22L-16-34Q-44-34-46-8Z", c)
end

function hair.bob(c)
  return capped(FRINGE, c), shape("M-56-20Q-76 26-58 50Q0 62 58 50Q76 26 56-20Z", shade(c, 0.15))
end

function hair.long(c)
  return capped(FRINGE, c), shape("M-56-20Q-70 40-66 96L-44 90L-36 98H36L44 90L66 96Q70 40 56-20Z", shade(c, 0.15))
end

function hair.wavy(c)
  return capped(PARTED, c), shape("M-56-24Q-78 4-66 24Q-86 48-68 62Q-80 88-50 92H50Q80 88 68 62Q86 48 66 24" ..
    "Q78 4 56-24Z", shade(c, 0.15))
end

function hair.twintails(c, accent)
  return capped(WISPS, c) .. both(pen.disc(52, -42, 8, accent, 3)),
    both(shape("M48-46Q96-62 96 4Q96 46 78 78Q76 56 66 50Q56 20 52-10Z", c) ..
      line("M76-24Q84 6 78 34", 3, shade(c, 0.35)))
end

function hair.ponytail(c, accent)
  return capped(WISPS, c), shape("M-34-56Q-70-92-90-44Q-100 0-80 52Q-76 30-64 26Q-58-4-46-20Z", c) ..
    line("M-74-44Q-84-14-78 10", 3, shade(c, 0.35)) .. pen.disc(-46, -54, 10, accent, 3)
end

function hair.buns(c, accent)
  return capped(WISPS, c), both(pen.disc(50, -54, 22, c) .. line("M46-66Q60-66 62-52", 3, shade(c, 0.35)) ..
    pen.cord("M62-34Q74-22 70-6", 4, accent))
end

function hair.braids(c, accent)
  local braid = shape("M58 70L48 92L60 88L70 92L64 70Z", c, 3) .. pen.oval(60, 60, 10, 12, c) ..
    pen.oval(58, 44, 12, 13, c) .. pen.oval(55, 26, 13, 14, c) .. pen.box(52, 68, 17, 7, 3, accent, 2.5)
  return capped(PARTED, c), both(braid)
end

function hair.drills(c)
  local drill = ""
  for i = 4, 0, -1 do drill = drill .. pen.at(70, -16 + 20 * i, pen.oval(0, 0, 23 - 3.6 * i, 14 - i, c), -16) end
  return capped(PARTED, c), both(drill)
end

return hair
