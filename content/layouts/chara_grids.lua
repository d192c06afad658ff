-- The screens that are a grid of characters.
local cells, decks, palette, ui = require "cells", require "decks", require "palette", require "ui"

local SORTS = { "入手順", "レベル", "レア度" }

ui.layout("CharaLine.csb", cells.line())

ui.layout("CharaStrengthSelect.csb", ui.screen { cells.grid { sorts = SORTS } })

ui.layout("SellChara.csb", ui.screen {
  cells.grid { sorts = SORTS, bottom = cells.ABOVE_SELL_BAR },
  cells.sell_bar("💎", "卒業"),
})

-- The training mode has no header.
ui.layout("TraningCharaSelect.csb", ui.screen {
  ui.backdrop { style = "sun" },
  ui.banner { text = "育成", y = 1084 },
  ui.icon { emoji = "💪", size = 64, at = { 60, 1006 } },
  ui.text { text = "どのヲタを育てますか？", size = 30, left = 104, y = 1004 },
  cells.grid { sorts = SORTS },
})

ui.layout("CharaDeck.csb", ui.screen {
  decks.list(decks.EDITOR_Y),
  decks.arrows(decks.EDITOR_Y),
  ui.well { style = "ink", radius = 20, size = { decks.WIDTH, 40 }, y = 774 },
  ui.text { "description", size = 22, color = palette.white, width = decks.WIDTH - 32, y = 774 },
  cells.grid { sorts = SORTS, top = 746 },
})
