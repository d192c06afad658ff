-- Moving about in the collection, and reading its character grids.
local collection = {}

local HUB_LINES = { deck = 0, graduation = 1, evolution = 2, goods = 3, shop = 4, chara_book = 5, goods_book = 6 }
local CELL = "button/button"

--- Opens a line of the hub by its key in HUB_LINES.
function collection.open(line)
  tap_when_ready("footer/menu_2")
  tap_when_ready { picture = ("banner_ota_%d.png"):format(HUB_LINES[line]) }
  wait(0.5)
end

function collection.go_back()
  tap_when_ready("return_button")
  wait(0.2)
end

--- The cell of a character in the grid; `nth` picks among several of one kind.
function collection.cell(master_id, nth)
  local icon = { path = "icon", picture = ("chara_%03d.png"):format(master_id) }
  return { path = CELL, has = icon, within = "list_head/list", index = nth }
end

--- The picture that lies over a character's cell, without ".png"; "free" if none does.
function collection.overlay(master_id, nth)
  local overlay = { path = "text", within = collection.cell(master_id, nth) }
  return visible(overlay) and picture(overlay):match("(.*)%.png") or "free"
end

--- The master ids in the grid, in order.
function collection.shown()
  local ids = {}
  for index = 1, count { path = "icon", within = "list_head/list" } do
    ids[index] = tonumber(picture { path = "icon", within = "list_head/list", index = index }:match("%d+"))
  end
  return ids
end

--- The server's rows of the player's characters of that kind.
function collection.owned(master_id)
  return server_query(("SELECT * FROM charas WHERE master_id = %d ORDER BY id"):format(master_id))
end

--- Puts the player's first character of each of these kinds into a deck, from the next log-in on.
function collection.set_deck(deck, master_ids)
  for slot = 0, 4 do
    local master_id = master_ids[slot + 1]
    set_store(("deck_%d_%d"):format(deck, slot), master_id and collection.owned(master_id)[1].object_id or "")
  end
end

--- The master ids in a deck's stored slots; false for an empty one.
function collection.stored_deck(deck)
  local ids = {}
  for slot = 0, 4 do
    local object_id = store(("deck_%d_%d"):format(deck, slot))
    local row = server_query(("SELECT master_id FROM charas WHERE object_id = '%s'"):format(object_id))[1]
    ids[slot + 1] = row and row.master_id or false
  end
  return ids
end

return collection
