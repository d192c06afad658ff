-- The pages of the deck strip, and their pictures.
local art, decks, palette, ui = require "art", require "decks", require "palette", require "ui"

-- By the rows of "ota_type".
local TYPES = {
  [0] = { "🎮", palette.violet },
  { "🚃", "#2fae78" },
  { "🎤", palette.pink },
  { "💻", "#3f8fe0" },
  { "📷", "#7fb818" },
  { "🦸", palette.red },
  { "🤖", "#6d7ba6" },
  { "🏯", "#c98238" },
  { "📺", "#c765d9" },
}

for id, look in pairs(TYPES) do
  local emoji, color = table.unpack(look)
  local width, height, side = decks.WIDTH, decks.HEIGHT, decks.SLOT
  local board = art.plate(width, height, 22, art.gradient(palette.lighten(color, 0.2), color))
  bake.picture(("frame_%d.png"):format(id), width, height, art.join {
    board,
    art.clip(art.rect(4, 4, width - 8, height - 8, 18, "#fff"), art.stripes(width, height, 22, "#fff", 0.12, -70)),
    art.circle(36, 28, 20, art.flat(palette.white, 0.85)),
    art.emoji(emoji, 36, 28, 30),
    art.each(-2, 2, function(place)
      local x, y = (width - side) / 2 + place * decks.SLOT_STEP, height - decks.SLOT_Y - side / 2
      return art.rect(x + 2, y + 2, side - 4, side - 4, 12, art.flat(palette.lighten(color, 0.72)))
    end),
  })
end

bake.picture("deck_arrow.png", 64, 96, art.polygon({ 18, 18, 50, 48, 18, 78 }, art.gradient("#fff08a", palette.sun)))

local SIZE = { decks.WIDTH, decks.HEIGHT }
ui.layout("DeckLine.csb", ui.root { size = SIZE, decks.frame() })
ui.layout("PopupDeckLine.csb", ui.root { size = SIZE, decks.popup_line() })
