-- Filling, thinning and switching decks; the rules that grey a character; what is left after a restart.
local collection, expect, game = require("collection"), require("expect"), require("game")
local cell, overlay = collection.cell, collection.overlay

local function slot(deck, place)
  return ("deck_%d/bg/button_%d"):format(deck, place)
end

local function add(master_id)
  tap_when_ready(cell(master_id))
  game.choose("デッキに入れる")
  wait(0.2)
end

-- A new player has 0, 6, 7, 8 and 9, with the hero in the first deck. Character 5 is of the hero's type.
game.log_in_with { charas = { 5, 10, 33, 23, 15, 35 } }
-- 6 has a sixth card on, 7 none of its own five, and 10 has reached the highest level of its rarity.
local function object_id(master_id)
  return collection.owned(master_id)[1].object_id
end
for index = 0, 4 do set_store(("card_%s_%d"):format(object_id(7), index), false) end
set_store(("card_%s_5"):format(object_id(6)), true)
server_query("UPDATE charas SET level = 15 WHERE master_id = 10")
restart()
game.log_in()
tap_when_ready("footer/menu_2")
wait(1)
shot("hub")
collection.open("deck")
expect.text("deck_0/bg/title", "ゲームヲタ")
expect.hidden("deck_left")

tap(cell(6))
wait(0.5)
expect.text("head/name", "乗り鉄ススム")
expect.equal({ text("status/level"), text("status/max") }, { "1", "15" })
expect.visible("card_line_1/button_0/button")
expect.hidden("card_line_1/button_1/button")
shot("equip_popup")
game.choose("閉じる")
tap(cell(7))
wait(0.5)
expect.hidden("card_line_0")
game.choose("閉じる")
expect.text({ path = "lv", within = cell(10) }, "MAX")
tap(cell(10))
wait(0.5)
expect.equal({ text("status/level"), visible("status/max") }, { "MAX", false })
game.choose("閉じる")
expect.equal(collection.stored_deck(0), { 0, false, false, false, false })

add(6)
add(7)
expect.equal({ overlay(0), overlay(5), overlay(8) }, { "equip_now", "type_equip", "free" })
shot("deck")
tap(cell(5))
wait(0.3)
expect.hidden { text = "デッキに入れる" }

add(35)
add(9)
expect.equal(collection.stored_deck(0), { 0, 6, 7, 35, 9 })
expect.equal(overlay(10), "deck_over")

-- A blocked character can still be looked at, and the release after a hold does nothing.
hold(cell(10), 0.7)
expect.text("head/name", "戦闘員タナカ")
expect.equal({ text("status/level"), visible("status/max") }, { "MAX", false })
collection.go_back()
hold(slot(0, 3), 0.7)
wait(0.5)
expect.text("head/name", "電脳猫ゼロ")
shot("detail")
collection.go_back()
expect.hidden { text = "外す" }

tap(slot(0, 1))
wait(0.5)
shot("remove_popup")
game.choose("外す")
wait(0.2)
expect.equal(collection.stored_deck(0), { 0, 7, 35, 9, false })
expect.equal(picture(slot(0, 1)), "chara_007.png")
expect.equal(overlay(10), "free")

-- Dragging never shows another deck than the one being edited.
drag(slot(0, 3), -300, 0)
wait(1)
expect.visible(slot(0, 0))

tap("deck_right")
wait(0.5)
expect.text("編成/menu/description", "特性: 水属性のカードを引きやすい")
expect.equal({ overlay(0), overlay(5) }, { "free", "free" })
add(5)
expect.equal(collection.stored_deck(1), { 5, false, false, false, false })

for _ = 2, 8 do tap("deck_right") end
wait(0.5)
expect.hidden("deck_right")
tap("deck_left")
expect.equal(store("current_deck"), 7)

restart()
game.log_in()
collection.open("deck")
expect.visible { text = "歴史ヲタ" }
expect.equal(collection.stored_deck(0), { 0, 7, 35, 9, false })
