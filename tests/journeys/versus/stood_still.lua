-- A machine busy with other things may stop either process for longer than a silent line is given: the match goes
-- on as if nothing had happened. The relay is a thread of this player's process.
local battle, expect, rival, versus = require("battle"), require("expect"), require("rival"), require("versus")

local STILL_SECONDS = 11

versus.log_in_both()
rival.both("versus.open_lobby", "rank")
versus.meet()
versus.await_turn()

-- The rival stands still while it waits, and then takes its turn.
fixture("stand_still", { rival = true, seconds = STILL_SECONDS })
battle.end_turn()
expect.equal(rival.call("versus.await_turn").over, false)

-- This player stands still while the rival waits, and then takes its turn.
fixture("stand_still", { rival = false, seconds = STILL_SECONDS })
rival.call("battle.end_turn")
expect.equal(versus.await_turn().over, false)

rival.order("versus.surrender")
versus.acknowledge("対戦相手が降参しました。")
rival.answer()
versus.leave_result(versus.RIVAL_NAME .. "に勝利した!")
rival.call("versus.leave_result", versus.NAME .. "に敗北した。")
rival.stop()
