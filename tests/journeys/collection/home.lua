-- The home room: news and login bonuses over changing days, the characters, a banner and the video reward.
local expect, game = require("expect"), require("game")

local DAY = 86400

--- Claims both bonuses of the day, and returns what the daily one says.
local function claim_bonuses()
  wait_for { text = "累計ログインボーナス" }
  game.choose("取得する")
  game.choose("閉じる")
  local message = text("popup/description")
  game.choose("取得する")
  game.choose("閉じる")
  return message
end

local function next_visit(days)
  set_clock(now() + days * DAY)
  restart()
  game.log_in { login_bonus = true }
end

game.log_in { login_bonus = true }
expect.contains(claim_bonuses(), "1日目(")
assert(game.account().coins + game.account().free_stones > 300, "the server holds the bonuses")
next_visit(0)
expect.hidden { text = "取得する" }
next_visit(1)
expect.contains(claim_bonuses(), "2日目(")
next_visit(2)
expect.contains(claim_bonuses(), "1日目(")
expect.equal(store("mix_login_bonus_count"), 3)

-- The deck stands still until it is spoken to.
for slot, chara in ipairs(server_query("SELECT * FROM charas ORDER BY id")) do
  set_store("deck_0_" .. slot - 1, chara.object_id)
end
next_visit(0)
expect.equal(node("menu/chara").children, 5)
local x, y = center("player_1/tap")
tap("player_0/tap")
wait(0.5)
expect.visible("player_0/ballon")
shot("home")
wait(20)
expect.equal({ center("player_1/tap") }, { x, y })

tap("news_button")
wait_for { text = "ソウルカプセルへようこそ！" }
tap_when_ready("close_button")

-- A dragged banner only scrolls; a tapped one jumps.
drag({ picture = "home_banner_story.png" }, -60, 0)
expect.visible("main/ホーム")
scroll_to { picture = "home_banner_gacha.png" }
tap_when_ready { picture = "home_banner_gacha.png" }
expect.visible("main/ガチャ")
tap("footer/menu_0")

-- A video's reward arrives even when home has been left meanwhile.
change_master("DELETE FROM movie_incentive WHERE id > 0; UPDATE movie_incentive SET percent = 100")
next_visit(0)
wait(10)
expect.hidden("menu/tv")
offer_video(true)
tap_when_ready("tv/button")
game.choose("見ない")
wait_frames(2)
expect.hidden("menu/tv")

local coins = game.account().coins
wait_for("menu/tv")
shot("video_on_offer")
tap("tv/button")
game.choose("動画を視聴")
tap("footer/menu_4")
wait_for { text = "動画視聴成功" }
expect.equal(game.account().coins, coins + 500)
expect.text("header/coin", tostring(coins + 500))
