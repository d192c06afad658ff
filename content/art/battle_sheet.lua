-- The soul capsules of each element, large and medium. The game loads this sheet at its start.
local art, palette = require "art", require "palette"

bake.bundled()

local ELEMENT_COLORS = { "#ff4f63", "#00a0e9", "#ff9f00", "#92d700", palette.grey, palette.violet }
local SIDES = { l = 76, m = 68 }

local frames = {}
for index, color in ipairs(ELEMENT_COLORS) do
  for _, suffix in ipairs { "l", "m" } do
    local side = SIDES[suffix]
    frames[#frames + 1] = {
      name = ("ui_battle_icon_%02d_%s.png"):format(index - 1, suffix), w = side, h = side,
      svg = art.capsule(side / 2, side / 2, side / 2 - 3, color)
        .. art.ellipse(side * 0.36, side * 0.22, side * 0.13, side * 0.06, art.flat(palette.white, 0.7)),
    }
  end
end

bake.sheet("battle.plist", frames)
