-- A dialog opened over another stands alone until it closes: one title and one ✕ at a time, and then the one below
-- shows again as it was.
local expect, game, stage = require("expect"), require("game"), require("stage")

local CLOSE = { path = "close_button", within = "popup" }

stage.skip_stories()
game.log_in()
stage.fill_deck()
stage.open_type(stage.STORY)
stage.open_stage(0)
stage.open_spot(0)
expect.equal(count(CLOSE), 1, "the ✕ of the sortie")

-- The opponent's team over the sortie.
stage.choose_enemy(0)
wait_for { text = "対戦する" }
expect.hidden { text = "対戦確認" }
expect.equal(count(CLOSE), 1, "the ✕ of the opponent's team")
shot("opponent_over_sortie")
tap_when_ready(CLOSE)
wait_for { text = "対戦確認" }
expect.hidden { text = "対戦する" }
expect.equal(count(CLOSE), 1, "the ✕ of the sortie again")

-- The surrender's question over the battle menu, which comes back when the question is cancelled.
stage.start_battle(0)
tap_when_ready("menu/menu_button")
game.choose("降参する")
wait_for { text = "降参確認" }
expect.hidden { text = "バトルメニュー" }
shot("surrender_over_menu")
game.choose("キャンセル")
wait_for { text = "バトルメニュー" }
expect.visible("menu/close_button")
