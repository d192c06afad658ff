-- The picture book tells the characters that the player has had from the others.
local collection, expect, game = require("collection"), require("expect"), require("game")
local cell = collection.cell

local BLACK, WHITE = 0x000000, 0xffffff

game.log_in()
collection.open("chara_book")
local by_rarity = {}
for index, row in ipairs(master_query("SELECT id FROM chara ORDER BY rare + 0, id + 0")) do
  by_rarity[index] = tonumber(row.id)
end
expect.equal(collection.shown(), by_rarity)
expect.equal(count { picture = "got.png" }, 5)
expect.equal(node { path = "icon", within = cell(5) }.color, BLACK)
expect.hidden { text = "入手順" }
shot("chara_book")

hold(cell(6), 0.7)
expect.contains(text("desc_head/description"), "目的地には興味がない")
expect.equal(node("chara/player").color, WHITE)
collection.go_back()

scroll_to(cell(40))
hold(cell(40), 0.7)
wait(0.5)
expect.text("desc_head/description", "未入手")
expect.equal(node("chara/player").color, BLACK)
shot("unknown_chara")

tap("card_button")
tap_when_ready { path = "button/button", within = "popup", index = 1 }
wait(0.3)
expect.visible { text = "カード確認" }
expect.equal(count("set"), 0)
game.choose("閉じる")
collection.go_back()
collection.go_back()
expect.visible(cell(40))

-- The training mode's grid only mentions the decks.
collection.set_deck(0, { 6 })
restart()
game.log_in()
tap("footer/menu_3")
wait(0.5)
expect.equal({ collection.overlay(6), node(cell(6)).color }, { "equip_now", WHITE })
shot("training_choice")
tap(cell(6))
wait(0.5)
expect.visible { text = "乗り鉄ススム", within = "育成ホーム" }
