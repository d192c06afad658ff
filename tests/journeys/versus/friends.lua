-- Two players become friends, fight, block, unblock and part.
local expect, game, rival, versus = require("expect"), require("game"), require("rival"), require("versus")

local function expect_lists(tab, own, others)
  expect.equal({ rival.both("versus.names_on", tab) }, { own, others }, "the tabs " .. tab)
end

versus.log_in_both()
versus.befriend()
shot("friends")

-- A friend is not found again, and the computer's teams are found by their exact names.
versus.search(versus.RIVAL_NAME)
expect.equal(count("line/name"), 0)
shot("search_empty")
versus.search("各駅停車")
expect.text("line/name", "各駅停車")
shot("search")
versus.confirm("フレンド申請")
expect.equal(count("line/name"), 0)
versus.open_tab("friend")

-- An empty deck cannot fight.
tap_when_ready("line/button_1")
tap_when_ready("deck_right")
tap_when_ready("popup/num_0/button_0")
expect.text("popup/description", "デッキに出撃するヲタが居ません")
game.choose("戻る")
tap_when_ready("deck_left")
wait(0.5)
shot("friend_popup")

versus.meet()
local own, other = rival.both("versus.play")
expect.equal({ own.won, own.hp, own.enemy_hp }, { not other.won, other.enemy_hp, other.hp })
versus.leave_result(versus.RIVAL_NAME .. (own.won and "に勝利した!" or "に敗北した。"))
rival.call("versus.leave_result", versus.NAME .. (own.won and "に敗北した。" or "に勝利した!"))
rival.both("versus.close_popup")

versus.confirm("ブロック")
expect_lists("block", { versus.RIVAL_NAME }, {})
shot("blocked")
versus.confirm("ブロック解除")
expect_lists("friend", { versus.RIVAL_NAME }, { versus.NAME })
versus.confirm("ブロック")
versus.open_tab("block")
versus.confirm("フレンド削除")
expect_lists("friend", {}, {})

rival.call("versus.search", versus.NAME)
rival.call("versus.confirm", "フレンド申請")
expect_lists("agree", { versus.RIVAL_NAME }, {})
versus.confirm("申請削除")
expect.equal(server_query("SELECT * FROM friends"), {})
rival.stop()
