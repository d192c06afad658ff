-- A character's card list, and the dialog with one card enlarged.
local card_cells, card_face, cells = require "card_cells", require "card_face", require "cells"
local palette, ui = require "palette", require "ui"

local ROW = { card_cells.STEP * 5, 184 }

ui.layout("CardLine.csb", ui.root { size = ROW, card_cells.row({ ROW[1] / 2, 84 }, true) })

for _, file in ipairs { "CardListPopup.csb", "TraningCardListPopup.csb" } do
  ui.layout(file, ui.screen {
    ui.backdrop { style = "violet" },
    ui.banner { "header", width = 560, y = 1076 },
    ui.text { text = "カードをタップすると詳しく見られます", size = 22, color = palette.white, left = 24, y = 1000 },
    cells.grid { top = 956, bottom = 40 },
  })
end

local LARGE = card_face.SIZES.ll

ui.layout("CardEquipPopup.csb", ui.screen {
  ui.dialog { size = { 580, 880 }, description = { size = 24, inset = { 32, 624, 32, 124 } } },
  ui.group { "card", at = { (ui.WIDTH - LARGE.width) / 2, 394 } },
})
