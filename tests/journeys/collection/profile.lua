-- The first name, then the profile: name and comment with awkward characters, and the move to another device.
local expect, game = require("expect"), require("game")

local function send(words)
  tap_when_ready("input/input")
  type_text(words)
  tap("send_button")
end

local function dismiss(message)
  wait_for { text = message }
  game.choose("閉じる")
  wait_frames(2)
end

local function open_profile()
  tap_when_ready("footer/menu_5")
  wait(1)
  game.choose("プロフィール")
  wait(0.5)
end

game.log_in { tutorials = true }
expect.hidden("popup/close_button")
shot("first_name")
tap("send_button")
dismiss("名前が空欄です。")
expect.equal(requests("user_name_update.js"), {})
send("あいうえおかきくけこさ")
wait_for { text = "名前入力に成功しました" }
expect.equal({ store("tutorial"), game.account().name }, { 1, "あいうえおかきくけこ" })
game.choose("閉じる")
wait(1)
expect.hidden("send_button")
assert(node("MainScene/popup").children > 0, "the prologue follows the first name")

game.set_account { experience = 7 }
quit()
game.log_in()
open_profile()
local needed = master_query("SELECT exp FROM user WHERE id = 1")[1].exp - 7
expect.text("user_info/level/text", ("1 (次に必要な経験値 %d)"):format(needed))
expect.text("user_info/id/text", game.account().object_id)

-- A tap on 決定 keeps what the input method is still composing, and its late commit lands nowhere.
tap("name_button")
tap_when_ready("input/input")
compose_text("さくら")
tap("send_button")
dismiss("名前入力に成功しました")
expect.equal(game.account().name, "さくら")
tap_when_ready("name_button")
tap_when_ready("input/input")
type_text("桜")
compose_text("ちゃん")
tap("send_button")
dismiss("名前入力に成功しました")
expect.equal({ game.account().name, text("user_name/text") }, { "桜ちゃん", "桜ちゃん" })
tap_when_ready("comment_button")
tap_when_ready("input/input")
type_text("ちゃん")
expect.text("input/input", "")

local NAME, COMMENT = [[推し"命"\%s]], [[尊い…\"},'--]]
tap("popup/close_button")
wait(0.5)
tap("name_button")
send(NAME)
dismiss("名前入力に成功しました")
tap_when_ready("comment_button")
tap_when_ready("send_button")
dismiss("コメントが空欄です。")
shot("comment")
send(COMMENT)
dismiss("一言コメント入力に成功しました")
expect.equal({ game.account().name, game.account().comment, store("tutorial") }, { NAME, COMMENT, 9 })
expect.equal({ text("user_name/text"), text("user_comment/text") }, { NAME, COMMENT })
shot("profile")

tap("data_button")
wait(0.5)
local code = text("popup/description")
expect.equal(code, store("save_user_id"))
shot("device_code")

-- The same folder plays the new device.
game.set_account { paid_stones = 40 }
quit()
set_store("save_user_id", "")
set_store("tutorial", 0)
game.log_in { tutorials = true }
expect.equal(#server_query("SELECT * FROM accounts"), 2)
fixture("data_trans")
wait(0.5)
shot("device_change")
send(code)
wait_for { text = "機種変更に成功しました" }
restart()
game.log_in { tutorials = true }
expect.text("MainScene/header/ticket", "340")
open_profile()
expect.text("user_name/text", NAME)
