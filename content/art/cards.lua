-- Each card's picture: its emoji on a disc in its element's colour, at the size of each card face.
local art, palette = require "art", require "palette"

local SIZES = { m = 64, mm = 72, l = 80, ll = 240 }
local ELEMENT_COLORS = { [0] = palette.red, palette.sky, palette.orange, palette.lime, palette.grey }

for _, card in ipairs(bake.master "behavior") do
  local id, color = tonumber(card.id), ELEMENT_COLORS[tonumber(card.kind)]
  local disc = art.flat(art.radial(palette.lighten(color, 0.88), palette.lighten(color, 0.68)))
  for suffix, size in pairs(SIZES) do
    local middle = size / 2
    bake.picture(("%03d/pict_%03d_%s.png"):format(id, id, suffix), size, size, art.join {
      art.circle(middle, middle, middle - 1, disc),
      art.emoji(card.emoji, middle, middle, size * 0.66),
    })
  end
end
