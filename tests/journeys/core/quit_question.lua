-- The back key asks before it ends the game, and does nothing while a dialog is open.
local expect, game = require("expect"), require("game")

tap_when_ready("data_delete")
back()
wait(0.5)
expect.hidden("alert/panel")
game.choose("キャンセル")

back()
wait_for("alert/panel")
expect.text("alert/panel/title", "アプリを終了しますか？")
shot("question")
game.choose("いいえ")
wait(0.5)
expect.hidden("alert/panel")
expect.equal(has_quit(), false)

back()
game.choose("はい")
wait_until(has_quit, "the game to end", 1)
