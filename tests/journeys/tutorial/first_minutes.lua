-- From an empty profile to the first win on a stage, by touches alone.
local battle, collection, expect = require("battle"), require("collection"), require("expect")
local game, stage, tutorial = require("game"), require("stage"), require("tutorial")

-- The tutorial's battle keeps the usual win condition, and ends by HP alone, whatever its team's row says.
change_master("UPDATE spot_enemy SET clear_type = 1, clear_param = 2 WHERE id = 128")
tutorial.shot_prefix = "story_"
game.tap_title()
tutorial.play_to_step(3)
wait_for { path = "cond/cond", text = "相手チームのHPを0にする" }
tutorial.play_to_step(4)
wait_for { text = "不良ヲタに勝利した!" }
tutorial.play_to_step(9)
expect.equal(game.account().free_stones, 0)
expect.equal(#server_query("SELECT * FROM charas"), 16)
assert(collection.stored_deck(0)[5], "the deck is not full")

tutorial.play_training()
expect.equal(collection.owned(0)[1].level, 2)
expect.equal(table.concat(tutorial.heard, " "), "50 51 0 1 3 4 2 5 6 7 8 9 10 11 12 13 52 "
  .. "14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 32 47 48 49 33 34 35 36 37 38 39 40 41 42 43 44 45 46")

stage.open_type(stage.STORY)
stage.open_stage(0)
stage.open_spot(0)
stage.start_battle(0)
assert(battle.play_to_result(), "the first stage battle was lost")
