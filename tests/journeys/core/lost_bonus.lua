-- Login bonuses whose answers are lost: the player quits at 通信失敗, or gives the claim up, and comes back on the
-- following days. Every day's bonus comes once, and the cumulative days go on as if nothing had happened.
local expect, game = require("expect"), require("game")

local DAY = 86400

local refusals = 0

-- Claims the bonus on top; a refusal is given up, as a player who cannot do otherwise would.
local function claim()
  game.choose("取得する")
  wait_until(function()
    return visible { text = "報酬をゲットしました！" } or visible { text = "通信エラー" } or visible { text = "通信失敗" }
  end, "an answer to the claim")
  if visible { text = "通信エラー" } then
    refusals = refusals + 1
    game.choose("キャンセル")
  elseif visible { text = "報酬をゲットしました！" } then
    game.choose("閉じる")
  end
  game.wait_for_server()
end

-- Claims every bonus offered, the one on top first.
local function claim_all()
  wait_for { text = "取得する" }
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

-- A daily bonus whose answer is lost before a quit is not offered again that day, and the next morning gives both.
visit(1)
wait_for { text = "累計ログインボーナス" }
claim()
wait_for { text = "連続ログインボーナス" }
lose_next_answer()
game.choose("取得する")
wait_for { text = "通信失敗" }
visit(0)
wait(1)
expect.hidden { text = "連続ログインボーナス" }
-- 50 stones of the seventh cumulative day, 60 of the daily row.
expect.equal(account(), { coins = 8900, free_stones = 520, cumulative = 7 }, "after the lost daily bonus")
visit(1)
claim_all()
expect.equal(account(), { coins = 8900 + 500 + 800, free_stones = 520, cumulative = 8 }, "the next morning")

-- Around midnight: a popup shown before it and tapped after it, the next day's claim a minute after it, and the day
-- after's a second after it.
local function midnight_after(time)
  local day = os.date("*t", time)
  return os.time { year = day.year, month = day.month, day = day.day + 1, hour = 0 }
end
local midnight = midnight_after(now())
set_clock(midnight + DAY - 30)
restart()
game.log_in { login_bonus = true }
wait_for { text = "累計ログインボーナス" }
set_clock(midnight + DAY + 10)
claim_all()
visit(50 / DAY)
claim_all()
set_clock(midnight + 2 * DAY + 1)
restart()
game.log_in { login_bonus = true }
claim_all()
expect.equal(account().cumulative, 11, "the cumulative days after three midnights")
expect.equal(refusals, 0, "the claims refused")
