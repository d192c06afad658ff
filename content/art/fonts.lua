-- The bitmap fonts: the numbers on capsules, and the floating numbers and words of a battle.
local art = require "art"
local palette = require "palette"

local NUMBERS = "0123456789+-.,/:%x "
local WORDS = NUMBERS .. "MissAX行動力"

local function bake_font(name, characters, size, fill)
  local outline = math.floor(size / 8 + 0.5)
  local height = math.ceil(size * 1.1) + outline * 2
  local glyphs, seen = {}, {}
  for character in characters:gmatch(utf8.charpattern) do
    if not seen[character] then
      seen[character] = true
      local advance = math.ceil(bake.text_width(character, size))
      local width = advance + outline * 2
      local svg = art.text(character, width / 2, height / 2, size, { fill = fill, outline = outline })
      -- Glyphs overlap by their outlines, but never so far that one's outline covers its neighbour's face.
      glyphs[#glyphs + 1] = { char = character, w = width, h = height, advance = advance + outline // 2, svg = svg }
    end
  end
  bake.font(name, { lineHeight = height, glyphs = glyphs })
end

local function shining(color)
  return art.gradient(palette.lighten(color, 0.85), palette.lighten(color, 0.2), color, color)
end

bake_font("fonts/ui_font.fnt", NUMBERS, 36, palette.white)
bake_font("fonts/font_number2.fnt", NUMBERS, 36, shining(palette.sun))
bake_font("fonts/level.fnt", NUMBERS .. "LvMAX", 20, shining(palette.sun))

-- The battle's styles 0 to 7. By rising strength they are H, E, A, B and G; C is a loss and D a gain.
local STYLES = {
  A = shining(palette.orange),
  B = shining(palette.red),
  C = shining(palette.sky),
  D = shining(palette.green),
  E = shining(palette.sun),
  F = shining(palette.violet),
  G = art.gradient(palette.white, palette.sun, palette.pink, palette.violet),
  H = palette.white,
}
for letter, fill in pairs(STYLES) do
  bake_font(letter .. "-export.fnt", WORDS, 64, fill)
  bake_font(letter .. "-mini.fnt", WORDS, 36, fill)
end
