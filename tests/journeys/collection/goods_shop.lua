-- Buying for coins and for stones, before and after the discount card.
local collection, expect, game, goods = require("collection"), require("expect"), require("game"), require("goods")

local SWEETS, BATH, CARD = "ラムネ菓子", "温泉の素", "オタメイト優待カード"

local function part(name, path)
  return { path = path, within = { path = "line", has = { path = "name", text = name } } }
end

local function buy(name)
  tap_when_ready(part(name, "buy_button"))
  wait_for { text = name .. "を購入しますか？" }
  game.choose("購入する")
  wait_for { text = name .. "を購入しました。" }
  game.choose("OK")
  expect.hidden { text = "購入確認" }
end

local function balances()
  local account = game.account()
  return { account.coins, account.free_stones, account.paid_stones }
end

set_store("user_point", 110)
game.log_in_with { account = { coins = 599, free_stones = 100, paid_stones = 110 } }
collection.open("shop")
shot("shop")
expect.equal(can_tap(part("エナジードリンク", "buy_button")), false, "an offer for 600 coins")

tap(part(SWEETS, "desc_button"))
expect.text("traning_param/param", "行動力を2回復する \n")
collection.go_back()

-- A refusal leaves the question open and costs nothing.
tap(part(SWEETS, "buy_button"))
wait(0.5)
shot("shop_question")
replace_next_answer { status = 409, message = "売り切れました。" }
game.choose("購入する")
wait_for { text = "売り切れました。" }
game.choose("キャンセル")
expect.visible { text = "購入確認" }
game.choose("キャンセル")

buy(SWEETS)
expect.equal(balances(), { 449, 100, 110 })
expect.text(part(SWEETS, "num"), "1")

buy(CARD)
expect.equal({ balances(), store("user_point") }, { { 449, 0, 10 }, 10 })
expect.equal({ text(part(SWEETS, "coin/text")), text(part(BATH, "point/text")) }, { "120", "4" })

-- The discount outlasts the card.
server_query("DELETE FROM goods WHERE master_id = 94")
buy(SWEETS)
buy(BATH)
expect.equal(balances(), { 329, 0, 6 })
expect.equal(goods.owned(), { 0, 0, 20 })
expect.text("MainScene/header/ticket", "6")

change_master("UPDATE goods_shop SET visible = 0")
restart()
game.log_in()
collection.open("shop")
expect.visible("ng_out")
shot("shop_empty")
