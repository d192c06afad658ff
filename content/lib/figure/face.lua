-- Eyes, mouths, expressions and glasses, drawn about the centre of the head. Faces turn a little to the right.
local pen = require "figure.pen"
local shape, line, oval, disc, both = pen.shape, pen.line, pen.oval, pen.disc, pen.both

local INK, LIPS = pen.INK, "#d8435f"
local TURN, EYE_X, EYE_Y = 3, 21, 10

local function iris(color)
  return oval(0, 0, 9, 12.5, INK, 0) .. oval(0, 4, 6.2, 6.6, color, 0) .. oval(0, 1, 3.8, 5, INK, 0)
end

local function lid(path, look)
  return shape(path, look.skin, 0)
end

-- The eye on the right of the picture; the other is its mirror image. The second result is where its glint sits.
local EYES = {
  round = function(look) return iris(look.iris), -5 end,
  lashes = function(look) return iris(look.iris) .. line("M-8-9Q2-16 10-8L15-10M10-4L14-4", 3), -5 end,
  sharp = function(look)
    return iris(look.iris) .. lid("M-12-3L12-11V-15H-12Z", look) .. line("M-10-4L12-10", 4), -1
  end,
  sleepy = function(look) return iris(look.iris) .. lid("M-12-2H12V-15H-12Z", look) .. line("M-11-2H12", 4), 2 end,
  dot = function() return oval(0, 1, 5, 7, INK, 0) end,
  narrow = function() return line("M-10 2Q0-4 11 2", 4) end,
  closed = function() return line("M-10 2Q0 9 11 1", 4) end,
  laughing = function() return line("M-10 5Q0-11 10 5", 4.5) end,
  squeezed = function() return line("M9-7L-8 1L9 8", 4.5) end,
  wide = function() return oval(0, 0, 11, 13, "#ffffff", 3) .. disc(0, 0, 3.5, INK, 0) end,
  starry = function() return pen.star(0, 0, 15, "#ffd23f", 2.5, 4, 0.42) end,
  smitten = function() return pen.heart(0, 1, 13, "#ff4f8b", 2.5) end,
}

local BROWS = {
  calm = "M-6-18Q1-21 8-18", cross = "M-9-12L10-20", worried = "M-8-20L9-15", raised = "M-7-21Q1-25 8-21",
}

local MOUTHS = {
  smile = shape("M-7 28Q0 40 7 28Z", LIPS, 2.5),
  small = line("M-5 30Q0 35 5 30", 3),
  cat = line("M-9 29Q-5 36 0 29Q5 36 9 29", 2.8),
  flat = line("M-5 32H5", 3),
  grin = shape("M-12 27Q0 30 12 26Q10 38 0 38Q-10 38-12 27Z", "#ffffff", 2.5),
  smirk = line("M-7 32Q3 36 10 27", 3),
  fang = shape("M-9 27Q0 43 9 27Z", LIPS, 2.5) .. shape("M1 28L4 33L7 28Z", "#ffffff", 0),
  laugh = shape("M-11 25H11Q10 42 0 42Q-10 42-11 25Z", LIPS, 2.5) .. oval(0, 37, 5.5, 3.4, "#ff9db5", 0),
  shout = shape("M-10 26Q0 22 10 26L12 40Q0 45-12 40Z", "#8f2747", 2.5) .. oval(0, 38.5, 7, 3, "#ff9db5", 0),
  gasp = oval(0, 35, 6, 7.5, "#8f2747", 2.5),
  wobble = line("M-10 35Q-6 29-3 33Q0 37 3 33Q6 29 10 35", 2.8),
}

local DROP = "M0-10Q9 3 6 7Q0 13-6 7Q-9 3 0-10Z"

-- What an expression leaves out stays as the character's own.
local EXPRESSIONS = {
  normal = {},
  blink = { eyes = "closed" },
  happy = { eyes = "laughing", mouth = "laugh", brows = "raised" },
  angry = { eyes = "sharp", mouth = "shout", brows = "cross" },
  strain = { eyes = "squeezed", mouth = "grin", brows = "cross" },
  smug = { eyes = "sleepy", mouth = "smirk" },
  shock = { eyes = "wide", mouth = "gasp", brows = "raised", extra = pen.at(42, 20, shape(DROP, "#9fe0ff", 2)) },
  sad = { eyes = "closed", mouth = "wobble", brows = "worried", extra = both(line("M24 18V36", 7, "#7fd2ff")) },
  starry = { eyes = "starry", mouth = "laugh", brows = "raised" },
  love = { eyes = "smitten", mouth = "laugh", brows = "raised" },
}

local function frames(lens)
  return both(pen.at(EYE_X, EYE_Y, lens)) .. line("M-4 7Q0 4 4 7", 3) .. line("M-39 6L-54 2M39 6L49 3", 3)
end

local GLASSES = {
  round = frames(disc(0, 0, 17, "none", 3)),
  square = frames(pen.box(-17, -13, 34, 27, 6, "none", 3.5)),
  red = both(line("M4 8Q4 25 21 25Q39 25 39 6L50 3", 3.5, "#e0304e")) .. line("M-4 8H4", 3, "#e0304e"),
  swirl = frames(disc(0, 0, 18, "#f2faff", 3) .. line("M0 0q4-3 4 2q-2 7-9 1q-4-10 6-11q12 2 9 13q-5 9-15 6", 2,
    "#8c86a8")),
  shades = frames(shape("M-17-11H19Q19 15 0 15Q-17 15-17-11Z", "#231d42", 3) .. line("M2 6L10-4", 3, "#8f88c9")),
  visor = pen.box(-48, -5, 93, 28, 12, "#3ff0e0a0", 3.5) .. line("M-36 3H-20M-12 3H-8", 3, "#ffffff"),
  monocle = disc(EYE_X, EYE_Y, 16, "#ffffff33", 0) ..
    line("M5 10a16 16 0 1 0 32 0a16 16 0 1 0-32 0M36 18Q48 34 42 50", 3, "#e8a81c"),
  eyepatch = line("M-50 16L44-22", 3) .. pen.box(-35, -4, 28, 28, 9, "#3a3160", 3) ..
    pen.star(-21, 10, 7, "#ffd23f", 0),
}

local MARKS = {
  freckles = function() return both(disc(30, 26, 1.4, "#c47a4a", 0) .. disc(36, 23, 1.4, "#c47a4a", 0) ..
    disc(37, 29, 1.4, "#c47a4a", 0)) end,
  plaster = function() return pen.at(-33, 29, pen.box(-10, -4.5, 20, 9, 3, "#fff3d6", 2), 20) end,
  moustache = function(look) return both(shape("M0 23Q12 17 18 25Q23 28 27 23Q24 35 12 32Q4 31 0 27Z", look.hair_color,
    2.5)) end,
  beard = function(look) return shape("M-26 36Q-12 46 0 42Q12 46 26 36Q22 62 0 76Q-22 62-26 36Z", look.hair_color, 3) ..
    both(shape("M0 22Q16 18 26 33Q10 34 0 27Z", look.hair_color, 2.5)) end,
  mask = function() return line("M-26 28L-52 14M24 28L48 14", 2) ..
    shape("M-27 25Q0 18 26 25L22 43Q0 55-23 43Z", "#ffffff", 3) .. line("M-14 32H14M-12 39H12", 2, "#c9c4dd") end,
  whiskers = function() return both(line("M34 24L46 22M34 30L45 32", 2)) end,
}

local face = {}

--- The features that move. Needs the look's skin, iris, eyes and mouth.
function face.features(look, expression)
  local style = assert(EXPRESSIONS[expression], "no such expression: " .. tostring(expression))
  local eye, glint_y = EYES[style.eyes or look.eyes](look)
  local brow = line(BROWS[style.brows or look.brows or "calm"], 3)
  local svg = both(pen.faint(0.4, oval(33, 27, 9, 5, "#ff5c9a", 0)) .. pen.at(EYE_X, EYE_Y, eye .. brow))
  for x = -EYE_X, glint_y and EYE_X or -EYE_X - 1, 2 * EYE_X do
    svg = svg .. disc(x + 2.5, EYE_Y + glint_y, 3.3, "#ffffff", 0) .. disc(x - 3, EYE_Y + 7, 1.5, "#ffffff", 0)
  end
  return pen.at(TURN, 0, svg .. MOUTHS[style.mouth or look.mouth] .. (style.extra or ""))
end

--- What is worn on the face, over the features.
function face.wear(look)
  return pen.at(TURN, 0, (look.mark and MARKS[look.mark](look) or "") .. (look.glasses and GLASSES[look.glasses] or ""))
end

return face
