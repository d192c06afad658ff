-- Single and multi draws, checked against the server's records.
local expect, gacha, game = require("expect"), require("gacha"), require("game")

local function owned()
  return #server_query("SELECT * FROM charas")
end

game.log_in_with { account = { free_stones = 20, paid_stones = 0 } }
tap("footer/menu_4")
wait(1)
shot("top")
expect.hidden("menu/left")
tap("normal_button")
expect.text("popup/description", "萌石が30個必要です。\n萌石が足りません。")
game.choose("キャンセル")

-- Free stones go first, and the device's paid stones follow the server's down.
game.set_account { free_stones = 320, paid_stones = 700 }
set_store("user_point", 700)
restart()
game.log_in()
tap("footer/menu_4")
local names = gacha.draw("normal_button", "single_")
expect.equal(#names, 1)
expect.equal(owned(), 6)
local newest = server_query("SELECT * FROM charas ORDER BY id DESC LIMIT 1")[1]
expect.equal(names[1], master_query("SELECT name FROM chara WHERE id = " .. newest.master_id)[1].name)

names = gacha.draw("ten_button", "multi_")
assert(#names > 1, "the new characters of a multi draw are revealed too")
expect.equal(owned(), 17)
expect.equal({ game.account().free_stones, game.account().paid_stones, store("user_point") }, { 0, 690, 690 })

wait(0.5)
drag("top/banner", -200, 0)
wait(0.5)
shot("second_page")
expect.hidden("menu/right")
tap("desc_button")
wait_for { text = "プレミアムガチャ 詳細" }
wait_for { text = "提供割合" }
tap_when_ready("close_button")

-- An answer that names no character shows no reveal.
replace_next_answer {}
tap("ten_button")
game.choose("ガチャを引く")
game.wait_for_server()
expect.hidden("popup/gacha")

gacha.draw("ten_button", "premium_")
expect.equal({ owned(), game.account().paid_stones }, { 28, 90 })

-- A draw type that could draw from an empty rarity draws nothing and sends nothing.
change_master("UPDATE gacha_type SET rare_6 = 1")
restart()
game.log_in()
allow_fault("a rarity has a weight but no character")
local sent = #requests("gacha.js")
tap("footer/menu_4")
tap_when_ready("normal_button")
game.choose("ガチャを引く")
wait(1)
expect.equal(#requests("gacha.js"), sent)
expect.contains(host_log(), "gacha_type row 0")

-- Pages follow "list_order"; a type with only a multi draw centres it, and a type that ends says when.
change_master("UPDATE gacha_type SET rare_6 = 0; DELETE FROM gacha WHERE id = 2; "
  .. "UPDATE gacha_type SET list_order = 5, end_day_time = '2030/01/01 0:00:00' WHERE id = 0")
restart()
game.log_in()
tap("footer/menu_4")
wait(1)
expect.equal({ picture("top/banner"), visible("top/normal_button"), (center("top/ten_button")) },
  { "banner_1.png", false, 320 })
expect.text("top/name", "期間：無期限")
drag("top/banner", -200, 0)
wait(0.5)
expect.equal({ picture("top/banner"), visible("top/normal_button") }, { "banner_0.png", true })
expect.text("top/name", "期間：2030/01/01 0:00:00まで")
