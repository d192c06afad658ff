-- A stage battle played by hand to a win, and what the player then owns.
local battle, expect, game = require("battle"), require("expect"), require("game")

local PUNCH, PUNCH_COST = 0, 30
local EIGHT_PUNCHES = { 0, 0, 0, 0, 0, 0, 0, 0 }
local HUD_COST = "left_head/cost_num"

change_master("UPDATE spot_enemy SET e_d = '0,40,41', e_dp = '100,0', e_c = '5', e_cp = '100' WHERE id = 0")
local team = master_query("SELECT * FROM spot_enemy WHERE id = 0")[1]
game.log_in()
local before = game.account()

fixture("stage_battle", { stage = 0, spot = 0, enemy = 0, hp = 9000, enemy_hp = 400, cards = EIGHT_PUNCHES })
wait_for { path = "cond/cond", text = "相手チームのHPを0にする" }
expect.equal(battle.wait_turn().hand, { PUNCH, PUNCH, PUNCH, PUNCH, PUNCH }, "the hand")
expect.text("left_bg/stock_num", "3")
wait(1)
shot("hand")

-- A tap selects a card, enlarges it and marks the capsules that it would take; the next tap puts the large card away.
tap(battle.card(1))
wait(0.6)
expect.visible("card_popup/popup")
expect.equal(battle.state().marked, { 0, 1, 2 }, "the marked capsules")
shot("preview")
tap(battle.card(1))
wait_gone("card_popup/popup", 1)

-- A short drag does nothing, and a discard can be thought better of.
drag(battle.card(1), 0, 100)
battle.flick_down(1)
shot("discard")
game.choose("キャンセル")
wait(1)
expect.text(HUD_COST, "100")

battle.discard(1)
expect.text(HUD_COST, "80")
expect.equal(battle.state().hand[2], -1, "the discarded slot")

battle.flick_up(0)
wait_for("force_anime/damage")
shot("hit")
local state = battle.wait_turn()
expect.equal(state.cost, 80 - PUNCH_COST, "the action points")
assert(state.enemy_hp < 400, "the punch did no damage")

-- With 20 points left a discard is just possible, even of a card too dear to play, which is drawn lower; with none,
-- both flicks only explain themselves.
battle.flick_up(2)
expect.equal(battle.wait_turn().usable, {}, "the cards that can be paid for")
battle.discard(3)
battle.flick_up(4)
wait_for { text = "このカードを使用するには\n行動力が30必要です。" }
game.choose("OK")
battle.flick_down(4)
wait_for { contains = "行動力が20必要です。" }
game.choose("OK")
expect.equal(battle.state().hand, { -1, -1, -1, -1, PUNCH }, "the hand")

-- Holding the field hurries the opponent's turn; the menu's switch does so for good.
battle.end_turn()
press(320, 700)
assert(battle.state().fast, "holding the field does not hurry")
release()
assert(not battle.state().fast, "the battle still hurries")
wait(4)
shot("opponent")
tap_when_ready("menu/menu_button")
wait(0.5)
expect.hidden("auto/button")
tap("baisoku/button")
shot("menu")
tap_when_ready("menu/close_button")
assert(battle.state().fast and store("baisoku_battle"), "double speed is off")

state = battle.wait_turn()
expect.equal({ state.turn, state.cost, state.hand }, { 1, 100, { PUNCH, PUNCH, PUNCH, PUNCH, -1 } }, "the second turn")
assert(battle.play(), "the battle was lost")

-- However often the win is tapped, it is claimed once.
wait_for(battle.OUTCOME)
shot("win")
slow_answers(1)
for _ = 1, 4 do tap_at(320, 600) end
wait_for("menu/go_button")
wait(8)
shot("result")
expect.text("bg_info/info", team.name .. "に勝利した!")
expect.text("bg_coin/coin", team.coin)
expect.equal(#requests("spot_result.js"), 1, "the number of reports")
local sent = requests("spot_result.js")[1].param
expect.equal({ sent.l0, sent.l1, sent.cd0, sent.c0, sent.hp_max, sent.cl0, sent.cl4, sent.is_clear },
  { 0, nil, 5, 0, 9000, "0,0,0,0,0,0,0,0", "", 0 }, "the report")

expect.equal(game.account().coins - before.coins, tonumber(team.coin), "the coins won")
assert(game.account().experience > before.experience or game.account().level > before.level, "no experience")
expect.equal(server_query("SELECT master_id FROM goods"), { { master_id = 0 } }, "the goods")
expect.equal(server_query("SELECT master_id FROM charas ORDER BY id DESC LIMIT 1")[1].master_id, 5, "the newcomer")
expect.equal(server_query("SELECT stage, spot, enemy FROM stages"), { { stage = 0, spot = 0, enemy = 0 } })
local hero = server_query("SELECT object_id FROM charas WHERE master_id = 0")[1].object_id
expect.equal(store("chara_" .. hero .. "_power"), tonumber(team.power), "the hero's power")

battle.leave_result()
wait_for("footer/menu_1")
expect.equal(fixture("stage_reports"), { { kind = 0, value = 1 } }, "the end report")
