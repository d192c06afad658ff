-- Every widget, a timeline and the animated figure, through real touches.
local expect = require("expect")

fixture("gallery")
wait(1)
expect.visible { text = "ソウルカプセルへようこそ！", within = "web" }
shot("opened")

tap("cheer_button")
expect.equal(node("figure/player").shows, "chara_anim/cmd00")
wait_for { text = "ありがとう！" }
expect.text("count", "1")
expect.contains(node("gauge").shows, "25")
wait_until(function() return node("figure/player").shows == "chara_anim/base_loop" end)

-- A drag that leaves a button does not press it; one that starts on a row scrolls its list and picks nothing.
drag("cheer_button", 0, -150)
drag("club_3", 0, 100)
wait(1)
expect.equal(store("cheers"), 1)
expect.text("status", "ありがとう！")
expect.failure("scrolled out of view", tap, "club_10")
scroll_to("club_10")
tap { text = "フィギュア" }
expect.text("status", "フィギュアが好き！")

drag("pages", -100, 0)
wait(1)
expect.visible { text = "そだてる" }
expect.hidden { text = "あそぶ" }

expect.failure("no edit box", type_text, "たろう")
tap("name")
type_text("ソウルカプセル大好き")
enter()
expect.text("status", "ソウルカプセル大さん！")
shot("played")

-- The host's alert covers everything until it is answered.
tap { text = "閉じる" }
shot("alert")
expect.failure("covered by overlay/alert", tap, "cheer_button")
tap { text = "いいえ" }
assert(can_tap("cheer_button") and not has_quit())
tap("close_button")
tap("alert/panel/button_0")
wait_until(has_quit)

set_size(1280, 2272)
restart()
wait(1)
expect.text("count", "1")
shot("dense")
monkey(150)
