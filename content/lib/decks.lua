-- The strip that shows one deck at a time, for DeckStrip. layouts/decks.lua has its pages.
local ui = require "ui"

local decks = {}

--- The size of a page, which is also that of "PopupDeckLine.csb" as a row of an enemy list.
decks.WIDTH, decks.HEIGHT = 520, 164
decks.SLOT, decks.SLOT_STEP, decks.SLOT_Y = 92, 98, 62
--- The height at which the deck editor shows the strip.
decks.EDITOR_Y = 882

--- "deck_list" at height `y` of its parent.
function decks.list(y)
  return ui.list { "deck_list", size = { decks.WIDTH, decks.HEIGHT }, y = y, horizontal = true, spacing = 16, padding = 0 }
end

--- "deck_left" and "deck_right", on either side of a list at height `y` of the screen.
function decks.arrows(y)
  local function arrow(name, x, flipped)
    return ui.picture_button { name, picture = "deck_arrow.png", size = { 64, 96 }, at = { x, y }, flip_x = flipped }
  end
  return { arrow("deck_left", 38, true), arrow("deck_right", 602, false) }
end

--- What a page shows: "bg" with "title" and the hidden "button_0" to "button_4", and then the nodes of `more`.
function decks.frame(more)
  return ui.sprite { "bg", picture = "frame_0.png", size = { decks.WIDTH, decks.HEIGHT },
    ui.label { "title", size = 26, left = 62, width = 320, top = 7 },
    ui.grid({ count = 5, step = decks.SLOT_STEP, center = { decks.WIDTH / 2, decks.SLOT_Y } }, function(index, at)
      return ui.picture_button { "button_" .. index, picture = "chara_000.png", size = decks.SLOT, at = at,
        visible = false,
        ui.sprite { "rare", size = { 91, 26 }, left = 0, top = -2, visible = false },
      }
    end),
    more or false,
  }
end

--- The children of a "PopupDeckLine.csb", for a layout that holds such a row itself. Beyond the frame, it has what an
--- enemy team needs: the hidden marks "bg/clear" and "bg/next", "bg/all_button" over all of it, and "mask_data".
function decks.popup_line()
  local function mark(name, text, style)
    return ui.chip { name, text = text, style = style, width = 112, right = 14, top = 10, visible = false }
  end
  return {
    decks.frame {
      mark("clear", "CLEAR", "green"),
      mark("next", "NEXT", "pink"),
      ui.picture_button { "all_button", picture = "", inset = 0, swallow = false },
    },
    ui.group { "mask_data", inset = { 10, 8, 14, 8 } },
  }
end

return decks
