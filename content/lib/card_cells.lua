-- The cells in which a character's cards are listed.
local card_face, ui = require "card_face", require "ui"

local card_cells = {}

card_cells.STEP = 115
local SIZE = { card_face.SIZES.mm.width, card_face.SIZES.mm.height }

--- "button_0" to "button_4" about `center`. Each holds the face "button", and that the touch area "button" and the
--- hidden equipped mark "set".
function card_cells.row(center, visible)
  return ui.grid({ count = 5, step = card_cells.STEP, center = center }, function(index, at)
    return ui.group { "button_" .. index, size = SIZE, at = at,
      ui.group { "button", size = SIZE, visible = visible,
        card_face.nodes("mm"),
        ui.chip { "set", text = "装備中", style = "pink", font_size = 17, size = { 76, 30 }, right = -3, top = -12,
          visible = false },
        ui.touch_area { "button" },
      },
    }
  end)
end

return card_cells
