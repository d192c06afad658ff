-- Equipping and unequipping cards, up to both limits.
local collection, expect, game = require("collection"), require("expect"), require("game")

local ELEVEN_CARDS = 33

local function open_card(index)
  tap_when_ready { path = "button/button", within = "popup", index = index + 1 }
end

local function change(index, words)
  open_card(index)
  game.choose(words)
  wait(0.3)
end

local function expect_refusal(title, marks)
  expect.visible { text = title }
  game.choose("OK")
  game.choose("キャンセル")
  expect.equal(count("set"), marks, "the number of equipped cards")
end

game.log_in_with { charas = { ELEVEN_CARDS } }
local object_id = collection.owned(ELEVEN_CARDS)[1].object_id
collection.open("deck")
hold(collection.cell(ELEVEN_CARDS), 0.7)
tap_when_ready("card_button")
wait(0.5)
expect.text("header/title", "終点の仙人 カード装備")
expect.equal(count("set"), 5)
shot("card_list")

open_card(0)
wait(0.5)
shot("card_popup")
game.choose("装備を外す")
expect.equal(store(("card_%s_0"):format(object_id)), false)
change(1, "装備を外す")
expect_refusal("枚数不足", 4)

for index = 5, 10 do change(index, "装備する") end
change(0, "装備する")
expect_refusal("枚数オーバー", 10)
expect.equal(store(("card_%s_0"):format(object_id)), false)

-- The deck editor's popup shows the ten, after a restart too.
restart()
game.log_in()
collection.open("deck")
tap(collection.cell(ELEVEN_CARDS))
wait(0.5)
expect.equal(count { path = "cost", within = "popup" }, 10)
shot("ten_cards")
open_card(9)
wait(0.3)
expect.visible { text = "カード確認" }
