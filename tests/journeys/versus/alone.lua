-- With nobody to play against, the computer stands in. The season's limits hold, and a report that is given up
-- still leads to the result.
local battle, expect, game, versus = require("battle"), require("expect"), require("game"), require("versus")

change_master("UPDATE pvp_rank_rule SET limit_time_start = '11:00', limit_time_end = '13:00';" ..
  "UPDATE player_enemy SET level_percent_0 = 0, chara_id_1 = -1, chara_id_2 = -1, chara_id_3 = -1, chara_id_4 = -1")
versus.log_in(versus.NAME)
versus.open_lobby("rank")
for _, page in ipairs { "help", "news" } do
  tap_when_ready(("main/%s_button"):format(page))
  wait(1)
  expect.hidden("menu/ng")
  shot(page)
  versus.close_popup()
end
tap_when_ready("main/hensei_button")
tap_when_ready({ text = "戻る" })

versus.ask_for_match()
wait(5.5)
assert(not battle.state())
wait_until(battle.state, "the computer", 4)
battle.wait_turn()
expect.hidden("net/menu")
battle.surrender()
assert(not battle.play_to_result())
battle.leave_result()
wait(0.5)
expect.text("pvp_rank/rank_text", "1戦0勝(次ランクまで2勝)")

versus.ask_for_match()
wait_until(battle.state, "the computer")
assert(battle.play())
replace_next_answer({ status = 409, message = "集計中です。" })
tap_when_ready(battle.OUTCOME)
game.choose("キャンセル")
versus.await_result()
expect.contains(text("bg_info/info"), "に勝利した!")
battle.leave_result()
expect.equal(#requests("pvp_result.js"), 1)
local report = requests("pvp_result.js")[1].param
expect.equal({ report.win, report.lose, report.rank }, { "1", "1", "0" })
expect.contains(report.e_userId, "player_id")

set_clock(now() + 3600)
tap_when_ready("popup/num_0/button_0")
expect.contains(text("popup/description"), "11:00〜13:00の間にのみ開催")
wait(0.5)
shot("closed")
game.choose("閉じる")

change_master("UPDATE pvp_rank_rule SET num_max = 3, limit_time_end = '23:00'")
restart()
game.log_in()
versus.open_lobby("rank")
tap_when_ready("main/battle_button")
expect.text("rule/num/num", "3")
tap_when_ready("popup/num_0/button_0")
expect.text("popup/description", "最大出撃数が3人なので\n3人以下にしてください")
