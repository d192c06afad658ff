-- The card faces. The game clips each to its own edges, which is what keeps the glint on the card.
local art, card_face, palette, ui = require "art", require "card_face", require "palette", require "ui"

local function glint(width, height)
  local light = art.gradient_across(palette.alpha(palette.white, 0), palette.white, palette.alpha(palette.white, 0))
  return art.polygon({ width * 0.5, 0, width, 0, width * 0.5, height, 0, height }, art.flat(light, 0.75))
end

for _, suffix in ipairs { "m", "mm", "l", "ll" } do
  local width, height = card_face.SIZES[suffix].width, card_face.SIZES[suffix].height
  local frames = suffix == "ll" and 44 or 24
  ui.layout(("Card%s.csb"):format(suffix:upper()), ui.root {
    size = { width, height },
    card_face.nodes(suffix),
    ui.sprite { "glow", size = { width, height }, picture = ("card_004_%s.png"):format(suffix), visible = false },
    ui.sprite { "glint", svg = glint, size = { width * 0.75, height - 8 }, visible = false },
  }, {
    flash = {
      ui.track("glint", "x", { { 0, 0 }, { frames, width, "inOut" } }),
      ui.track("glint", "opacity", { { 0, 0 }, { frames * 0.35, 255 }, { frames * 0.65, 255 }, { frames, 0 } }),
      ui.hide("glint", frames),
    },
    -- A delayed card announces itself with this, on the node that holds its face.
    start = suffix == "ll" and { ui.pop_in("", { from = 0.2 }), frames = 26 } or nil,
  })
end
