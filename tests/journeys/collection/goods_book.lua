-- The picture book of goods, and the detail pages behind it.
local collection, expect, game, goods = require("collection"), require("expect"), require("game"), require("goods")

local BLACK, WHITE = 0x000000, 0xffffff

local function look_of(id)
  local cell = goods.cell(id)
  return { node({ path = "icon", within = cell }).color, picture { path = "down_text", within = cell } }
end

game.log_in_with { goods = { 1, 2, 8, 42, 89 } }
server_query("DELETE FROM goods WHERE master_id = 8")
restart()
game.log_in()
collection.open("goods_book")
expect.hidden { text = "入手順" }
expect.equal(look_of(0), { BLACK, "new_get.png" })
expect.equal(look_of(8), { WHITE, "got.png" }, "an item that was once owned")
shot("goods_book")

tap(goods.cell(8))
wait(1)
expect.equal(count("select"), 0)
hold(goods.cell(8), 0.7)
expect.text("traning_param/param", "行動力を1消費する \n筋力 +8 容姿 +8 \n")
collection.go_back()

hold(goods.cell(0), 0.7)
expect.equal({ text("desc_head/description"), text("traning_param/param") }, { "未入手", "未入手" })
expect.equal(node("menu/icon").color, BLACK)
wait(0.5)
shot("goods_detail_unknown")
collection.go_back()

-- Scrolling to the end meets every row of the table, from the commonest up.
for _ = 1, 4 do
  drag("list_head/list", 0, 500)
  wait(1)
end
local wanted = {}
for index, row in ipairs(master_query("SELECT id FROM goods ORDER BY rare, CAST(id AS INTEGER)")) do
  wanted[index] = tonumber(row.id)
end
expect.equal(count { path = "icon", within = "list_head/list" }, #wanted)
expect.visible(goods.cell(wanted[#wanted]))

tap { text = "レア度順" }
wait_frames(2)
expect.visible(goods.cell(30))
expect.hidden(goods.cell(0))
