-- The steps of the home panel: a training tap by tap, rest, goods, and the ways in which a step does not happen.
local expect, game, training = require("expect"), require("game"), require("training")

local SWEETS, GLOW_STICK, EVOLUTION_GOODS = 0, 8, 89
local TAP, LINES = "tap_head/tap", { path = "description", within = "message/list" }

training.without_events()
change_master("UPDATE traning SET cost = 0, power = 0, intel = 0, physical = 0, delusion = 0 WHERE id = 4")
game.log_in_with { goods = { SWEETS, GLOW_STICK, EVOLUTION_GOODS } }
local hero = training.state(0)

local function goods_count()
  return #server_query("SELECT id FROM goods")
end

-- A chosen menu shows its cost and gains, and can be left again before the push.
training.open(0)
shot("home")
training.go("traning")
tap(training.menu(5))
wait(0.2)
expect.text("param_1/up/up", "+9")
expect.equal({ picture("cost_7"), picture("cost_8"), picture("cost_9") },
  { "traning/cost_center.png", "traning/cost_center_2.png", "traning/cost_right_2.png" })
shot("choice")
training.choose(0)
tap_when_ready("traning_now/return_button")
expect.equal(can_tap("push/push_head/button"), false, "pushing while leaving")
training.go("traning")
expect.equal(hero.turn, nil, "the turn")

-- The first tap completes a line, the next begins another; after the last, taps wait half a second.
training.choose(0)
training.push()
-- While the room plays, the footer names the step under way, and 「TAP!」 stands clear of the name.
wait(0.5)
expect.contains(text("under_way/caption"), "Lv.1")
wait_for(TAP)
expect.apart("tap_head/tap_bg", "under_way")
tap_when_ready(TAP)
wait_for("traning_footer/message")
expect.hidden("under_way")
tap(TAP)
expect.equal(count(LINES), 1, "the lines")
tap(TAP)
expect.equal(count(LINES), 2, "the lines")
for _ = 1, 9 do tap(TAP) end
expect.visible("message/page")
shot("messages")
expect.text("message/list", "行動力を1消費した。\n筋力が10上がった。\n体力が3上がった。\n容姿が2上がった。\n妄想が2上がった。")
training.finish()
expect.equal({ hero.turn, hero.energy, training.params(hero) }, { 1, 9, { 10, 0, 3, 2, 2 } })
expect.text("turn_week", "2")
wait(2)
expect.text("param_0/param", "10")

-- A menu that gives nothing still takes its turn.
expect.equal(training.train(4), "")
expect.equal(hero.turn, 2, "the turn")

-- Without the energy a menu cannot be decided on, and goods that cost some cannot be used.
hero.energy = 1
training.train(1)
expect.equal(picture("decide_button"), "traning/decide_disible.png")
expect.equal(can_tap("decide_button"), false, "deciding")
shot("exhausted")
training.pick_goods(GLOW_STICK)
expect.visible { text = "使用に行動力がたりません" }
game.choose("キャンセル")
training.hold_goods(EVOLUTION_GOODS)
expect.hidden { text = "グッズ使用確認" }

-- Goods whose use is given up are kept, and nothing is applied.
training.hold_goods(SWEETS)
shot("goods_question")
game.choose("使用する")
replace_next_answer { status = 3 }
training.push()
game.choose("キャンセル")
expect.equal(training.finish(), "")
expect.equal({ training.panel(), hero.energy, goods_count() }, { "main", 0, 3 })

training.pick_goods(SWEETS)
game.choose("使用する")
wait(0.5)
expect.equal(picture("icon_head/icon"), "goods_000.png")
training.push()
wait(0.5)
expect.equal({ text("under_way/caption"), picture("under_way/frame/icon") }, { "グッズ使用", "goods_000.png" })
shot("goods_under_way")
expect.equal(training.finish(nil, training.film("goods")), "ラムネ菓子を消費した。\n行動力が2回復した。")
expect.equal({ hero.turn, hero.energy, goods_count() }, { 3, 2, 2 })

-- Rest takes a turn and a charge; with none left the button counts down to the next.
set_store("chara_rest", 1)
tap(training.REST)
expect.equal(training.finish(nil, training.film("rest")), "行動力が8回復した。")
expect.equal({ hero.turn, hero.energy }, { 4, 10 })
expect.contains(text("rest_button/time_text"), "00:02:")
expect.equal(can_tap(training.REST), false, "resting")
shot("no_rest_left")
set_clock(now() + 180)
wait(0.1)
expect.text("rest_button/text", "残り1回")

training.go("powerup")
shot("powerup")
tap("card_button")
wait_for { text = "ソウタ カード装備" }
tap_when_ready("popup/ソウタ カード装備/menu/main/return_button")

-- The other form of the room.
training.leave()
training.open(9)
expect.equal(picture("room/main/bg"), "traning/traning_home_1.png")
shot("home_1")
