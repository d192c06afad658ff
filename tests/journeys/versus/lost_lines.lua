-- In rank and free battles the computer stands in only for an opponent whose line failed. A player whose own line
-- failed loses, whatever the other does, and with the relay gone nobody wins.
local expect, rival, versus = require("expect"), require("rival"), require("versus")

local OWN_LOST = "プレイヤーの通信が切断しました。"
local WON, LOST = "に勝利した!", "に敗北した。"

local function both_lose()
  rival.order("versus.leave_result", versus.NAME .. LOST)
  versus.leave_result(versus.RIVAL_NAME .. LOST)
  rival.answer()
end

local function meet()
  versus.meet()
  versus.await_turn()
end

versus.log_in_both()
-- A lagged, lossy line, which the cuts below silence altogether.
rival.both("fixture", "bad_link", { drop_percent = 5, most_delay_ms = 100 })
rival.both("versus.open_lobby", "rank")

-- This player's line falls silent: it loses, and the rival plays on against the computer, with nothing to tell.
meet()
fixture("cut_link", { cut = true })
rival.order("versus.play")
versus.acknowledge(OWN_LOST)
fixture("cut_link", { cut = false })
local survivor = rival.answer()
expect.equal(rival.call("visible", { path = "alert/panel/title" }), false)
rival.order("versus.leave_result", versus.NAME .. (survivor.won and WON or LOST))
versus.leave_result(versus.RIVAL_NAME .. LOST)
rival.answer()
expect.text("pvp_rank/rank_text", "1戦0勝(次ランクまで2勝)")

-- Both lines fall silent: each has lost its own connection.
meet()
rival.both("fixture", "cut_link", { cut = true })
rival.both("versus.acknowledge", OWN_LOST)
rival.both("fixture", "cut_link", { cut = false })
both_lose()

-- The relay goes down in a free battle.
rival.both("versus.close_popup")
rival.both("versus.open_lobby", "free")
meet()
server_down()
rival.both("versus.acknowledge", OWN_LOST)
server_up()
both_lose()

expect.equal(#requests("pvp_result.js"), 0)
expect.equal(#rival.call("requests", "pvp_result.js"), survivor.won and 1 or 0)
rival.stop()
