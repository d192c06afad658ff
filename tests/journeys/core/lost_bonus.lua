-- Login bonuses whose answers are lost: the player quits at 通信失敗, or gives the claim up, and comes back on the
-- following days. Every day's bonus comes once, and the cumulative days go on as if nothing had happened.
local expect, game = require("expect"), require("game")

local DAY = 86400

-- Claims the bonus on top; a refusal is given up, as a player who cannot do otherwise would.
local function claim()
  game.choose("取得する")
  wait_until(function()
    return visible { text = "報酬をゲットしました！" } or visible { text = "通信エラー" } or visible { text = "通信失敗" }
  end, "an answer to the claim")
  if visible { text = "通信エラー" } then
    game.choose("キャンセル")
  elseif visible { text = "報酬をゲットしました！" } then
    game.choose("閉じる")
  end
  game.wait_for_server()
end

-- Claims every bonus offered.
local function claim_all()
  wait_for { text = "連続ログインボーナス" }
  while visible { text = "取得する" } do
    claim()
    wait(0.5)
  end
end

local function visit(days)
  set_clock(now() + days * DAY)
  restart()
  game.log_in { login_bonus = true }
end

local function account()
  local held = game.account()
  return { coins = held.coins, free_stones = held.free_stones, cumulative = store("mix_login_bonus_count") }
end

-- The first day's cumulative bonus is granted, but its answer is lost, and the player quits.
game.log_in { login_bonus = true }
wait_for { text = "累計ログインボーナス" }
lose_next_answer()
game.choose("取得する")
wait_for { text = "通信失敗" }
visit(0)
expect.hidden { text = "累計ログインボーナス" }
claim_all()
for _ = 2, 4 do
  visit(1)
  claim_all()
end
-- 500, 10, 1,000 and 20 of the daily rows; 50, 800, a character and 800 of the cumulative days.
expect.equal(account(), { coins = 3100, free_stones = 380, cumulative = 4 }, "after four days")

-- A claim given up after three lost answers.
visit(1)
wait_for { text = "累計ログインボーナス" }
for _ = 1, 3 do lose_next_answer() end
slow_answers(1)
game.choose("取得する")
wait_for { text = "通信失敗" }
game.choose("リトライ")
wait_for { text = "通信失敗" }
game.choose("リトライ")
tap_when_ready("db/menu/cancel_button")
game.wait_for_server()
slow_answers(0)
visit(0)
claim_all()
-- 3,000 coins of the fifth cumulative day, 2,000 of the daily row.
expect.equal(account(), { coins = 8100, free_stones = 380, cumulative = 5 }, "after the claim given up")

-- A device whose store is new goes on from where the server stands.
set_store("mix_login_bonus_count", 0)
set_store("day_login_bonus_time", 1)
set_store("day_login_bonus_count", 0)
visit(1)
wait_for { text = "累計ログインボーナス" }
expect.contains(text("popup/description"), "6日累計")
claim_all()
expect.equal(account(), { coins = 8900, free_stones = 410, cumulative = 6 }, "after a new store")
