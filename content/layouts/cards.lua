-- The card faces, with the glint that now and then crosses them.
local art, board, card_face = require "art", require "battle_board", require "card_face"
local palette, ui = require "palette", require "ui"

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
    ui.group { "shine", inset = suffix == "ll" and 12 or 5, clip = true, visible = false,
      ui.sprite { "glint", svg = glint, size = { width * 0.75, height } },
    },
  }, {
    flash = {
      ui.track("glint", "x", { { 0, 0 }, { frames, width, "inOut" } }),
      ui.track("glint", "opacity", { { 0, 0 }, { frames * 0.35, 255 }, { frames * 0.65, 255 }, { frames, 0 } }),
      ui.hide("shine", frames),
    },
    -- A delayed card announces itself with this, on the node that holds its face.
    start = suffix == "ll" and {
      ui.track("", "scale", { { 0, 0.2 }, { 16, board.SHOWCASE.scale, "backOut" } }),
      frames = 30,
    } or nil,
  })
end
