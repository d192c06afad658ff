-- A won rank battle whose report the server took is counted once, with the losses that the report carried, when
-- its answer is lost and the game restarted, and when the report is given up after the retries.
local battle, expect, game, versus = require("battle"), require("expect"), require("game"), require("versus")

-- No rank-up resets the counts.
change_master("UPDATE pvp_rank SET win_count = 10 WHERE win_count > 0;" ..
  " UPDATE player_enemy SET level_percent_0 = 0, chara_id_1 = -1, chara_id_2 = -1, chara_id_3 = -1, chara_id_4 = -1")

local function expect_record(tally, wins, losses)
  expect.text("main/rank_text", "期間内" .. tally)
  expect.equal({ game.account().rank_wins, game.account().rank_losses }, { wins, losses }, "the server's record")
end

local function lose()
  versus.start_against_computer()
  battle.surrender()
  assert(not battle.play_to_result())
  battle.leave_result()
  versus.close_popup()
end

local function win()
  versus.start_against_computer()
  assert(battle.play_to_result())
  battle.leave_result()
  versus.close_popup()
end

-- Wins, and leaves the report's transfer failed.
local function win_unanswered()
  versus.start_against_computer()
  assert(battle.play())
  tap_when_ready(battle.OUTCOME)
  wait_for({ text = "通信失敗" })
end

versus.log_in(versus.NAME)
versus.open_lobby("rank")
lose()

-- The game is restarted at the failed transfer.
lose_next_answer()
win_unanswered()
versus.log_in_again()
expect_record("2戦1勝(次ランクまで9勝)", 1, 1)
win()
expect_record("3戦2勝(次ランクまで8勝)", 2, 1)

-- The report is given up. The result shows what the server had last said, and the next answer what it took.
lose()
for _ = 1, 3 do lose_next_answer() end
slow_answers(1)
win_unanswered()
game.choose("リトライ")
wait_for({ text = "通信失敗" })
game.choose("リトライ")
tap_when_ready("db/menu/cancel_button")
wait_until(function() return not battle.state() end, "the result screen")
slow_answers(0)
battle.leave_result()
versus.close_popup()
expect.text("main/rank_text", "期間内4戦2勝(次ランクまで8勝)")
versus.refresh_record()
expect_record("5戦3勝(次ランクまで7勝)", 3, 2)
versus.log_in_again()
expect_record("5戦3勝(次ランクまで7勝)", 3, 2)
-- Two reports answered, three sends of the one given up, and one more of it and of the lost one, each under its own
-- key, ahead of the next request.
expect.equal(#requests("pvp_result.js"), 2 + 3 + 2)
