-- A rank battle counts as lost from the moment it starts until it is won. No refresh, restart or game killed in the
-- middle of a match takes a loss back, and the next win reports them all to the server.
local battle, expect, game, versus = require("battle"), require("expect"), require("game"), require("versus")

change_master("UPDATE player_enemy SET level_percent_0 = 0, chara_id_1 = -1, chara_id_2 = -1, chara_id_3 = -1," ..
  " chara_id_4 = -1")

local function expect_tally(record)
  expect.text("main/rank_text", "期間内" .. record)
end

versus.log_in(versus.NAME)
versus.open_lobby("rank")
versus.start_against_computer()
battle.surrender()
assert(not battle.play_to_result())
battle.leave_result()
versus.close_popup()
expect_tally("1戦0勝(次ランクまで2勝)")
versus.refresh_record()
expect_tally("1戦0勝(次ランクまで2勝)")
versus.log_in_again()
expect_tally("1戦0勝(次ランクまで2勝)")

versus.start_against_computer()
versus.log_in_again()
expect_tally("2戦0勝(次ランクまで2勝)")
expect.equal(count("line/lose"), 2)

versus.start_against_computer()
assert(battle.play_to_result())
battle.leave_result()
versus.close_popup()
local report = requests("pvp_result.js")[1].param
expect.equal({ report.win, report.lose }, { "1", "2" })
expect_tally("3戦1勝(次ランクまで1勝)")
versus.refresh_record()
expect_tally("3戦1勝(次ランクまで1勝)")
versus.log_in_again()
expect_tally("3戦1勝(次ランクまで1勝)")
expect.equal({ game.account().rank_wins, game.account().rank_losses }, { 1, 2 })
