-- Whatever ends a match early, both players can go on, and meet again.
local battle, expect, rival, versus = require("battle"), require("expect"), require("rival"), require("versus")

local LOST, OWN_LOST = "対戦相手の通信が切断しました。", "プレイヤーの通信が切断しました。"

-- Each is told of the end, and this player and the rival see their own results.
local function both_leave_results(own, rivals)
  rival.order("versus.leave_result", versus.NAME .. rivals)
  versus.leave_result(versus.RIVAL_NAME .. own)
  rival.answer()
end

versus.log_in_both()
versus.befriend()

-- Cancelling the wait.
versus.ask_for_match()
shot("waiting")
tap_when_ready("net/menu/cancel_button")
wait_gone("net/menu")
versus.short_match()

-- The first player lets the whole bank run out, and then has 15 seconds a turn.
versus.meet()
versus.await_turn()
expect.text("wait_time/time", "200")
wait(195)
assert(battle.is_my_turn())
wait_gone("pvp/wait_time", 15)
rival.call("versus.await_turn")
rival.call("battle.end_turn")
versus.await_turn()
expect.text("wait_time/time", "15")

-- The relay goes down: each has lost its own connection, and neither wins.
server_down()
rival.both("versus.acknowledge", OWN_LOST)
server_up()
both_leave_results("に敗北した。", "に敗北した。")
versus.short_match()

-- This player's line falls silent: it has lost its own connection, and the rival wins.
fixture("bad_link", { drop_percent = 0, most_delay_ms = 0 })
versus.meet()
versus.await_turn()
fixture("cut_link", { cut = true })
rival.order("versus.acknowledge", LOST)
versus.acknowledge(OWN_LOST)
rival.answer()
fixture("cut_link", { cut = false })
both_leave_results("に敗北した。", "に勝利した!")
versus.short_match()

-- The opponent's process is killed, which only its silence gives away.
versus.meet()
versus.await_turn()
rival.kill()
tap("menu/menu_button")
versus.acknowledge(LOST)
expect.hidden({ text = "バトルメニュー" })
versus.leave_result(versus.RIVAL_NAME .. "に勝利した!")
rival.start()
rival.call("game.log_in")
rival.call("versus.open_lobby", "friend")
versus.short_match()

-- In a free battle the computer takes over from an opponent who quits.
rival.both("versus.close_popup")
rival.both("versus.open_lobby", "free")
versus.meet()
versus.await_turn()
battle.end_turn()
rival.call("versus.await_turn")
rival.call("restart")
versus.await_turn()
local won = battle.play_to_result()
versus.leave_result(versus.RIVAL_NAME .. (won and "に勝利した!" or "に敗北した。"))
rival.call("game.log_in")
rival.call("versus.open_lobby", "free")
expect.equal(rival.call("count", "line/lose"), 1, "the battles that the rival walked out of")
versus.short_match()
rival.stop()
