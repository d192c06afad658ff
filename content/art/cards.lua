-- Each card's picture: its emoji on a disc in its element's colour, at the size of each card face.
local art, card_face, palette = require "art", require "card_face", require "palette"

for _, card in ipairs(bake.master "behavior") do
  local id, color = tonumber(card.id), card_face.ELEMENT_COLORS[tonumber(card.kind)]
  local disc = art.flat(art.radial(palette.lighten(color, 0.92), palette.lighten(color, 0.76)))
  for suffix, face in pairs(card_face.SIZES) do
    local middle = face.icon / 2
    bake.picture(("%03d/pict_%03d_%s.png"):format(id, id, suffix), face.icon, face.icon, art.join {
      art.circle(middle, middle, middle - 1, disc),
      art.emoji(card.emoji, middle, middle, face.icon * 0.7),
    })
  end
end
