-- One player quits at every point of the course, and still gets to its end.
local collection, expect, game = require("collection"), require("expect"), require("game")
local story, tutorial = require("story"), require("tutorial")

local function start_again()
  restart()
  game.tap_title()
  wait_gone("title/menu/start")
end

local function quit_at(highlight)
  tutorial.play_to(highlight)
  start_again()
end

-- A step stored below zero, however it got there, leads to the course's beginning.
set_store("tutorial", -1)
game.tap_title()
wait_for { text = "名前入力" }
start_again()
for step = 1, 3 do
  tutorial.play_to_step(step)
  start_again()
end
quit_at(5)
tutorial.play_to_step(4)
start_again()
quit_at(21)

-- The server makes the draw, and the game never hears of it.
tutorial.play_to(21)
lose_next_answer()
tap_when_ready("ten_button")
game.choose("ガチャを引く")
wait(1)
expect.equal({ store("tutorial"), game.account().free_stones }, { 5, 0 })
start_again()

-- The deck: empty, begun, full, and turned to the second.
for _, highlight in ipairs { 20, 24, 25, 26, 27 } do quit_at(highlight) end
tutorial.play_to_step(8)
start_again()
tutorial.play_to_step(9)
expect.equal({ store("current_deck"), collection.stored_deck(1)[1] }, { 0, false })
expect.equal(#server_query("SELECT * FROM charas"), 16)

local function back_to_training()
  restart()
  game.log_in { tutorials = true }
  tap_when_ready("footer/menu_3")
end

tap_when_ready("footer/menu_3")
for _, highlight in ipairs { 37, 32, 41, 29, 42, 34, 45 } do
  tutorial.play_to(highlight)
  back_to_training()
end

-- The new level reaches the server alone.
tutorial.play_to(45)
lose_next_answer()
tutorial.play_until(function() return collection.owned(0)[1].level == 2 end)
back_to_training()
wait(1)
expect.equal({ story.is_open(), visible("tutorial"), store("traning_tutorial") }, { false, false, true })
