-- What is worn on the head, over the hair. Each takes its colour and draws about the centre of the head.
local pen = require "figure.pen"
local shape, line, disc, box, both, shade = pen.shape, pen.line, pen.disc, pen.box, pen.both, pen.shade

local WHITE, GOLD, PINK = "#ffffff", "#ffd23f", "#ff9dc0"
local DOME = "M-59-24Q-58-74 0-74Q58-74 59-24Q0-38-59-24Z"

local function knot(c)
  return shape("M-56-24Q-78-44-88-30Q-76-18-56-22Q-80-14-78 4Q-62-2-56-22Z", c, 3.5)
end

local hats = {}

function hats.headband(c)
  return knot(c) .. shape("M-58-34Q0-52 58-34L59-19Q0-36-59-19Z", c, 3.5) ..
    disc(3, -35, 5.5, c == WHITE and "#e94f4f" or WHITE, 0)
end

function hats.bandana(c)
  local dots = ""
  for _, dot in ipairs { { -36, -42 }, { -16, -58 }, { 2, -43 }, { 20, -59 }, { 38, -42 } } do
    dots = dots .. disc(dot[1], dot[2], 3.5, WHITE, 0)
  end
  return knot(c) .. shape(DOME, c) .. dots
end

function hats.cap(c)
  return disc(0, -75, 5, shade(c), 3) .. shape(DOME, c) .. shape("M-18-32Q-16-66 8-66Q32-66 34-32Z", WHITE, 0) ..
    pen.star(8, -49, 10, c, 0) .. shape("M-22-30Q36-44 82-24Q72-12 50-19Q14-27-22-30Z", shade(c))
end

function hats.conductor(c)
  return shape("M-52-36L-66-62Q0-92 66-62L52-36Z", c) .. shape("M-54-44Q0-54 54-44L53-28H-53Z", "#e94f4f", 3.5) ..
    shape("M-53-29Q0-38 56-29Q46-14 6-16Q-34-16-53-29Z", "#332b5c", 3.5) .. pen.star(3, -61, 10, GOLD, 2.5, 6, 0.65)
end

function hats.beret(c)
  return pen.cord("M-6-76L-9-85", 3, c) .. shape("M-66-36Q-74-76-6-78Q56-80 54-48Q0-56-44-30Q-60-26-66-36Z", c) ..
    line("M-46-56Q-32-68-12-69", 4, pen.tint(c))
end

function hats.beanie(c)
  return disc(0, -82, 12, WHITE) .. shape("M-56-34Q-52-78 0-78Q52-78 56-34Z", c) ..
    shape("M-60-40Q0-56 60-40L61-21Q0-37-61-21Z", pen.tint(c))
end

function hats.safari(c)
  return shape("M-48-40Q-46-80 0-80Q46-80 48-40Z", c) .. shape("M-48-50Q0-60 48-50V-38H-48Z", shade(c, 0.45), 3) ..
    shape("M-50-42Q0-52 50-42L78-20Q0-36-78-20Z", c)
end

function hats.headphones(c)
  return pen.cord("M-58-4Q-66-70 0-70Q66-70 58-4", 6, c) .. both(box(49, -14, 20, 40, 10, c) ..
    line("M61-3V15", 4, pen.tint(c, 0.7)))
end

function hats.headset(c)
  return hats.headphones(c) .. line("M-56 22Q-48 42-22 39", 3) .. disc(-20, 39, 4.5, c, 2.5)
end

function hats.cat_ears(c)
  return both(shape("M18-60L50-90Q62-64 54-38Z", c) .. shape("M32-59L48-75Q52-62 49-50Z", PINK, 0))
end

function hats.bunny_ears(c)
  return both(pen.at(26, -58, pen.oval(0, -22, 12, 28, c) .. pen.oval(0, -21, 5, 18, PINK, 0), 16))
end

function hats.ribbon(c)
  return pen.at(26, -62, both(shape("M0 0Q16-26 32-16Q38 2 30 16Q14 16 0 0Z", c, 3.5) .. line("M8-1L19-4", 2.5,
    shade(c, 0.4))) .. disc(0, 0, 7, pen.tint(c), 3), 18)
end

function hats.star_pin(c)
  return pen.star(38, -36, 15, c, 3) .. pen.star(52, -18, 8, WHITE, 2.5)
end

function hats.flower(c)
  local petals = {}
  for i = 1, 5 do petals[i] = { 40 + 11 * math.sin(i * 1.257), -44 - 11 * math.cos(i * 1.257), 10 } end
  return pen.cloud(petals, c) .. disc(40, -44, 5, GOLD, 2)
end

function hats.crown(c)
  return pen.at(6, -58, shape("M-28 0L-36-34L-16-18L0-42L16-18L36-34L28 0Q0 7-28 0Z", c) ..
    disc(0, -10, 6, "#ff4f63", 2.5) .. both(disc(19, -7, 3.5, "#35b6f2", 0)), 6)
end

function hats.witch(c)
  return shape("M-40-46Q-24-92 10-104Q42-110 58-84Q40-90 28-82Q38-64 42-46Z", c) ..
    shape("M-35-60Q0-68 37-60L42-44H-41Z", GOLD, 3) .. shape("M-86-26Q-50-54 0-53Q50-54 86-26Q0-40-86-26Z", c) ..
    pen.star(60, -78, 9, GOLD, 2.5)
end

function hats.top_hat(c)
  return pen.at(4, -50, shape("M-32 0L-38-52Q0-60 38-52L32 0Z", c) .. shape("M-34-20H34L32-4H-32Z", "#e94f4f", 3) ..
    box(-54, -6, 108, 13, 6, c), 6)
end

function hats.goggles(c)
  return shape("M-58-36Q0-56 58-36L59-24Q0-42-59-24Z", "#6b4a3a", 3) ..
    pen.at(3, -42, both(disc(19, 0, 17, c) .. disc(19, 0, 10, "#a8ecff", 2.5) .. line("M15-1L20-5", 3, WHITE)))
end

function hats.hard_hat(c)
  return shape("M-57-30Q-56-78 0-78Q56-78 57-30Z", c) .. shape("M-66-24Q0-44 70-24L68-33Q0-52-64-33Z", c, 3.5) ..
    line("M4-66V-50M-4-58H12", 6, "#2f9e6e")
end

function hats.kabuto(c)
  return both(shape("M46-46L82-14L66 6L52-16Z", shade(c))) .. shape(DOME, c) ..
    shape("M0-40Q-48-50-44-104Q-28-64 0-60Q28-64 44-104Q48-50 0-40Z", GOLD, 3.5) .. disc(0, -47, 9, "#e94f4f", 3)
end

function hats.hero(c)
  return both(box(50, -14, 16, 34, 7, WHITE)) .. shape("M-60-6Q-66-74 0-74Q66-74 60-6L46-22L3-14L-44-22Z", c) ..
    shape("M3-26L-40-62L-34-78L3-48L40-78L46-62Z", GOLD, 3.5) .. disc(3, -37, 7, "#3ff0c0", 3)
end

function hats.monster(c)
  return both(shape("M14-72L24-94L36-66Z", GOLD, 3)) .. shape("M-50-24L-42-8L-32-26L-20-13L-10-30L0-16L10-30L20-13" ..
    "L32-26L42-8L50-24V-40H-50Z", WHITE, 3) ..
    shape("M-62 22Q-78-78 0-78Q78-78 62 22L50 18L48-24Q0-40-48-24L-50 18Z", c) ..
    both(disc(28, -54, 10, WHITE, 3) .. disc(26, -53, 4, pen.INK, 0))
end

function hats.frill(c)
  local frills = {}
  for i = -3, 3 do frills[#frills + 1] = { 14 * i, -67 + 1.9 * i * i, 11 } end
  return pen.cloud(frills, WHITE) .. pen.cord("M-46-42Q0-76 46-42", 3, c)
end

function hats.horns(c)
  return both(shape("M26-56Q52-62 52-92Q78-60 48-38Z", c))
end

function hats.halo(c)
  return pen.cord("M-30-84a33 9 0 1 0 66 0a33 9 0 1 0-66 0", 5, c)
end

function hats.antenna(c)
  return both(line("M58-8L72-62", 4) .. disc(73, -66, 7, c, 3) .. box(50, -12, 17, 34, 8, "#dfe4f5") ..
    disc(59, 5, 4, c, 0))
end

return hats
