-- What a win opens, automatic play against a beaten team, and a win that never reaches the server.
local battle, expect, game, story = require("battle"), require("expect"), require("game"), require("story")

local function last_of(list)
  return tonumber(list:match("(%d+)$"))
end

local function last_team(spot)
  return last_of(master_query("SELECT spot_enemy_id FROM spot WHERE id = " .. spot)[1].spot_enemy_id)
end

local function start(spot, cleared)
  fixture("stage_battle",
    { stage = 0, spot = spot, enemy = last_team(spot), cleared = cleared, hp = 99999, enemy_hp = 1, cards = { 0, 0 } })
end

local function expect_reports(reports)
  wait_for("footer/menu_1")
  expect.equal(fixture("stage_reports"), reports, "the end reports")
end

game.log_in()
local stage = master_query("SELECT * FROM stage WHERE id = 0")[1]

start(0)
battle.wait_turn()
battle.move()
wait_for(battle.OUTCOME)
local coins = game.account().coins
replace_next_answer { status = 500 }
tap(battle.OUTCOME)
game.choose("キャンセル")
wait_for("menu/go_button")
wait(6)
expect.text("bg_coin/coin", "0")
expect.text("traning_param/param_0", "0")
battle.leave_result()
expect_reports {}
expect.equal(game.account().coins, coins, "the coins")

start(0)
assert(battle.play_to_result())
battle.leave_result()
story.read()
expect_reports { { kind = 2, value = 1 } }

start(last_of(stage.spot_id))
battle.wait_turn()
shot("boss")
assert(battle.play_to_result())
battle.leave_result()
story.read()
expect_reports { { kind = 1, value = tonumber(stage.next_open) } }

start(0, true)
battle.wait_turn()
tap(battle.card(0))
tap("menu/menu_button")
tap_when_ready("auto/button")
tap_when_ready("menu/close_button")
expect.visible("menu/auto")
battle.tap_outcome()
expect.equal(requests("spot_result.js")[4].param.is_clear, 1, "is_clear")
battle.leave_result()
expect_reports {}
