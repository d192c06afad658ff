-- An evolution takes the highest level and every material, and uses the materials up.
local collection, expect, game = require("collection"), require("expect"), require("game")

-- Character 14 becomes 23 with the goods 80, 80, 89 and 90; 15 needs 81 twice.
local READY, EVOLVED, ONE_SHORT, HERO = 14, 23, 15, 0
local WHITE = 0xffffff

local function material(place)
  return ("goods/button_%d/button/button"):format(place)
end

local function open(master_id)
  tap_when_ready(collection.cell(master_id))
  wait(0.5)
end

game.log_in_with { charas = { READY, ONE_SHORT }, goods = { 80, 80, 80, 81, 89, 90 } }
server_query("UPDATE charas SET level = 20, ability_levels = '19,2' WHERE master_id IN (14, 15)")
restart()
game.log_in()
collection.open("evolution")
expect.equal(collection.shown(), { HERO, READY, ONE_SHORT })

open(HERO)
expect.equal({ text("menu/level"), can_tap("evo_button") }, { "Lv.1", false })
collection.go_back()

open(ONE_SHORT)
expect.equal({ text("menu/level"), can_tap("evo_button") }, { "MAX", false })
expect.equal({ node(material(0)).color == WHITE, node(material(1)).color == WHITE }, { true, false })
expect.hidden(material(4))
hold(material(1), 0.7)
expect.text("header/page_title/title", "グッズ詳細")
collection.go_back()
collection.go_back()

open(READY)
shot("evolution")
tap("evo_button")
game.choose("キャンセル")
expect.equal(#requests("chara_evolution.js"), 0)
tap("evo_button")
game.choose("進化する")
game.wait_for_server()

local evolved = collection.owned(EVOLVED)[1]
expect.equal({ evolved.level, evolved.ability_levels }, { 20, "19,2" })
expect.equal(server_query("SELECT master_id FROM goods ORDER BY id"), { { master_id = 80 }, { master_id = 81 } })

wait_until(function()
  tap_at(320, 560)
  return visible("result/all_button")
end, "the new form")
expect.text("result/name", "夢見の覇者ネム")
tap_when_ready("result/all_button")
wait(0.5)
expect.equal({ text("menu/name"), text("menu/level"), can_tap("evo_button") }, { "夢見の覇者ネム", "Lv.20", false })
collection.go_back()
expect.equal(collection.shown(), { HERO, ONE_SHORT })
