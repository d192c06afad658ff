-- Whatever ends a match early, both players can go on, and meet again.
local battle, expect, rival, versus = require("battle"), require("expect"), require("rival"), require("versus")

local LOST = "対戦相手の通信が切断しました。"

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

-- The relay goes down.
server_down()
rival.both("versus.acknowledge", LOST)
server_up()
rival.both("battle.leave_result")
rival.both("wait_for", "up_deck/deck_list")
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
