-- Sorting, choosing and selling goods.
local collection, expect, game, goods = require("collection"), require("expect"), require("game"), require("goods")

local function choose(...)
  for _, id in ipairs { ... } do
    tap(goods.cell(id))
    wait_frames(2)
  end
end

local function sort_by(words)
  tap { text = words }
  wait_frames(2)
  return goods.shown()
end

game.log_in()
collection.open("goods")
expect.equal({ goods.shown(), text("menu/coin"), can_tap("sell_button") }, { {}, "0", false })

for _, id in ipairs { 40, 70, 0, 93, 50, 41, 26, 89 } do server_script("goods_add.js", { masterId = id }) end
server_query("UPDATE goods SET created_at = min(id, 6)")
restart()
game.log_in()
collection.open("goods")

-- The last three arrived in the same second, and keep their order both ways.
expect.equal(goods.shown(), { 41, 26, 89, 50, 93, 0, 70, 40 })
expect.equal({ goods.mark(93), goods.mark(40) }, { "sell_ng", "free" })
choose(93, 40, 70)
expect.text("menu/coin", "6100")
expect.equal(sort_by("入手順"), { 40, 70, 0, 93, 50, 41, 26, 89 })
expect.equal(sort_by("レア度順"), { 70, 26, 93, 50, 0, 40, 41, 89 })
expect.equal({ count("select"), text("menu/coin") }, { 2, "6100" })
shot("sell_goods")

-- A look at the details leaves an item selected, and shown so; a drag deselects it.
hold(goods.cell(70), 0.7)
expect.text("head/name", "純金のメダル")
expect.text("status/sell", "6000")
collection.go_back()
expect.visible { path = "select", within = goods.cell(70) }
-- A finger that slips off the edge before it lifts takes nothing back.
local x, y = center(goods.cell(70))
local edge = x + node(goods.cell(70)).width / 2
press(edge - 4, y)
move(edge + 14, y)
release()
wait_frames(2)
expect.equal({ count("select"), text("menu/coin") }, { 2, "6100" })
drag(goods.cell(70), 40, 0)
wait_frames(2)
expect.equal({ count("select"), text("menu/coin") }, { 1, "100" })
hold(goods.cell(26), 0.7)
wait(0.5)
shot("goods_detail")
collection.go_back()

choose(70, 0, 50, 41, 89)
expect.equal({ count("select"), goods.mark(89), goods.mark(93) }, { 5, "select_max", "select_max" })
shot("sell_goods_limit")
tap("clear_button")
wait_frames(2)
expect.equal({ count("select"), text("menu/coin"), goods.mark(89) }, { 0, "0", "free" })

choose(40, 50, 70)
tap("sell_button")
game.choose("キャンセル")
expect.equal(requests("goods_sell.js"), {})
tap("sell_button")
game.choose("売却する")
wait_for { text = "売却して6600コインを入手しました" }
game.choose("OK")
expect.equal({ game.account().coins, text("MainScene/header/coin") }, { 6600, "6600" })
expect.equal(goods.owned(), { 0, 93, 41, 26, 89 })
expect.equal({ goods.shown(), text("menu/coin") }, { { 26, 93, 0, 41, 89 }, "0" })
