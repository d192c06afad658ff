-- Sorting and choosing in the graduation grid, and the stones that graduation brings.
local collection, expect, game = require("collection"), require("expect"), require("game")
local cell, overlay = collection.cell, collection.overlay

local function choose(...)
  for _, id in ipairs { ... } do
    tap(cell(id))
    wait_frames(2)
  end
end

local function sort_by(words)
  tap { text = words }
  wait_frames(2)
  return collection.shown()
end

game.log_in_with { charas = { 33, 14, 23, 5, 10, 11, 12 } }
server_query("UPDATE charas SET level = 15 WHERE master_id IN (23, 12)")
server_query("UPDATE charas SET created_at = 100 WHERE master_id != 0")
collection.set_deck(0, {})
collection.set_deck(3, { 6 })
restart()
game.log_in()
collection.open("graduation")

local ARRIVAL = { 0, 6, 7, 8, 9, 33, 14, 23, 5, 10, 11, 12 }
expect.equal(collection.shown(), ARRIVAL)
expect.equal({ overlay(0), overlay(6), overlay(7) }, { "main_ota", "equip_now", "free" })
choose(0, 6, 14, 33)
expect.text("menu/coin", "40")

-- The selection follows its characters through every order, and outlasts a look at the details.
expect.equal(sort_by("レベル"), { 12, 23, 0, 5, 6, 7, 8, 9, 10, 11, 14, 33 })
expect.equal(sort_by("レベル"), { 0, 5, 6, 7, 8, 9, 10, 11, 14, 33, 12, 23 })
expect.equal(sort_by("レア度"), { 33, 23, 14, 0, 5, 6, 7, 8, 9, 10, 11, 12 })
expect.equal(sort_by("入手順"), ARRIVAL)
hold(cell(33), 0.7)
collection.go_back()
expect.visible { path = "select", within = cell(33) }
expect.text("menu/coin", "40")
-- A finger that slips off the edge before it lifts takes nothing back.
local x, y = center(cell(33))
local edge = x + node(cell(33)).width / 2
press(edge - 4, y)
move(edge + 14, y)
release()
wait_frames(2)
expect.equal({ count("select"), text("menu/coin") }, { 2, "40" })

choose(5, 10, 11)
expect.equal(overlay(12), "select_ng")
choose(12)
expect.equal(count("select"), 5)
shot("graduation")
tap("clear_button")
wait_frames(2)
expect.equal({ count("select"), text("menu/coin"), overlay(12) }, { 0, "0", "free" })

local stones = game.account().free_stones
choose(5, 23, 14, 33)
tap("sell_button")
wait(0.5)
shot("graduation_question")
game.choose("卒業する")
wait_for { text = "卒業して萌石を70個入手しました" }
game.choose("OK")
expect.equal(game.account().free_stones, stones + 70)
expect.text("header/ticket", tostring(stones + 70))
expect.equal(collection.shown(), { 0, 6, 7, 8, 9, 10, 11, 12 })
expect.equal(#server_query("SELECT * FROM charas"), 8)

-- Five always stay.
choose(10, 11, 12)
expect.equal(overlay(9), "select_ng")
choose(12)
expect.equal(overlay(9), "free")
