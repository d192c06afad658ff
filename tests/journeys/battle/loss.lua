-- The three ways to lose: a knockout, the turn limit and surrender. None of them reaches the server.
local battle, expect, game, story = require("battle"), require("expect"), require("game"), require("story")

local function leave_lost_battle()
  battle.tap_outcome()
  wait(3)
  expect.contains(text("bg_info/info"), "に敗北した。")
  expect.text("bg_coin/coin", "0")
  battle.leave_result()
  story.read()
  wait_for("footer/menu_1")
  expect.equal(fixture("stage_reports"), {}, "the end reports")
end

change_master("UPDATE spot_enemy SET clear_type = 1, clear_param = 2 WHERE id = 1")
game.log_in()

fixture("stage_battle", { stage = 0, spot = 0, enemy = 0, hp = 20 })
assert(not battle.play(battle.end_turn))
expect.equal(battle.state().hp, 0, "the player's HP")
wait_for(battle.OUTCOME)
shot("knockout")
leave_lost_battle()

fixture("stage_battle", { stage = 0, spot = 0, enemy = 1, hp = 99999 })
wait_for("cond/cond")
expect.contains(text("cond/cond"), "2")
assert(not battle.play(battle.end_turn))
expect.equal(battle.state().turn, 2, "the turn")
leave_lost_battle()

-- A surrender in the opponent's turn is honoured before the player's next.
fixture("stage_battle", { stage = 0, spot = 0, enemy = 0 })
battle.wait_turn()
tap("menu/menu_button")
game.choose("降参する")
game.choose("キャンセル")
tap_when_ready("menu/close_button")
battle.end_turn()
battle.surrender()
local state = battle.wait_turn()
assert(state.over and not state.won and state.turn == 0, "the surrender was not honoured")
leave_lost_battle()

expect.equal(#requests("spot_result.js"), 0, "the number of reports")
