-- Reading the lists of goods, and the goods that the server holds.
local goods = {}

local LIST = "list_head/list"

--- The cell of an item; `nth` picks among several of one kind.
function goods.cell(master_id, nth)
  local icon = { path = "icon", picture = ("goods_%03d.png"):format(master_id) }
  return { path = "button/button", has = icon, within = LIST, index = nth }
end

--- The mark that says why a cell cannot be chosen, without ".png"; "free" if it has none.
function goods.mark(master_id)
  local mark = { path = "text", within = goods.cell(master_id) }
  return visible(mark) and picture(mark):match("(.*)%.png") or "free"
end

--- The master ids in the rows that have come into view, in order.
function goods.shown()
  local ids = {}
  for line = 1, count { path = "line", within = LIST } do
    for place = 0, 4 do
      local row = { path = "line", within = LIST, index = line }
      local icon = { path = ("button_%d/button/button/icon"):format(place), within = row }
      if count(icon) > 0 then ids[#ids + 1] = tonumber(picture(icon):match("%d+")) end
    end
  end
  return ids
end

--- The master ids of the player's goods on the server, oldest first.
function goods.owned()
  local ids = {}
  for index, row in ipairs(server_query("SELECT master_id FROM goods ORDER BY id")) do ids[index] = row.master_id end
  return ids
end

return goods
