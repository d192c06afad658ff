-- What stands between the sortie screen and a battle: the refusals, the energy refill and the confirmation.
local expect, game, stage = require("expect"), require("game"), require("stage")

local function dismiss(message, button)
  wait_for({ text = message })
  game.choose(button or "戻る")
  wait_gone({ text = message })
end

local function enter(account)
  game.set_account(account)
  restart()
  game.log_in()
  stage.open_type(stage.STORY)
  stage.open_stage(0)
  stage.open_spot(2)
end

stage.skip_stories()
game.log_in()
stage.fill_deck()
stage.set_beaten(0, 0, { 0, 1 })
stage.set_beaten(0, 1, { 2, 3 })
stage.set_beaten(0, 2, { 4, 5 })
change_master([[
  UPDATE spot_enemy SET num_max = '4' WHERE id = '4';
  UPDATE spot_enemy SET cost = '16' WHERE id = '5';
  UPDATE spot_enemy SET cost = '15', clear_type = '2', clear_param = '7', e_d = '0,40', e_c = '6,11,12,13' WHERE id = '6';
]])
enter({ energy = 14, energy_time = now(), free_stones = 19 })
expect.text("status_frame/percent", "66%")
expect.visible("enemy_6/bg/next")
expect.visible("enemy_5/bg/clear")
shot("sortie")

-- The second deck is empty. The first has no arrow to its left.
expect.hidden("deck_left")
tap_when_ready("deck_right")
expect.equal(store("current_deck"), 1)
stage.choose_enemy(6)
dismiss("デッキに出撃するヲタが居ません")
tap_when_ready("deck_left")

stage.choose_enemy(5)
dismiss("最大行動力が16以上無いと\n出撃できません。\nユーザーレベルを上げてください。")
scroll_to("enemy_4/bg/all_button")
stage.choose_enemy(4)
dismiss("最大出撃数が4人なので\n4人以下にしてください")

-- One stone short: nothing is sent, and the offer stays open.
local OFFER = "行動力が15必要です。\n萌石を20消費して回復しますか？"
scroll_to("enemy_6/bg/all_button")
stage.choose_enemy(6)
shot("energy_offer")
game.choose("回復する")
dismiss("萌石が20個必要です。\n萌石が足りません。", "キャンセル")
expect.equal(#requests("user_cost_recover.js"), 0)
dismiss(OFFER)

-- Exactly the price, in free and paid stones.
set_store("user_point", 5)
enter({ energy = 14, energy_time = now(), free_stones = 15, paid_stones = 5 })
stage.choose_enemy(6)
game.choose("回復する")
dismiss("行動力を回復しました。", "OK")
expect.hidden({ text = OFFER })
expect.text("header/energy", "15")
expect.text("header/ticket", "0")
expect.equal(store("user_point"), 0)

-- Energy equal to the cost is enough. Two goods leave room for three of the four characters.
stage.choose_enemy(6)
expect.text("popup/cond", "7ターンのあいだ耐えぬく")
expect.text("popup/num", "なし")
expect.equal(picture("goods/goods/button_1/button/button/icon"), "goods_040.png")
expect.equal(picture("goods/chara/button_2/button/button/down_text"), "got.png")
expect.equal(picture("goods/chara/button_4/button/button/icon"), "chara_012.png")
expect.hidden("goods/chara/button_1/button/button")
shot("confirmation")

for drop, page in pairs { ["goods/goods/button_0"] = "グッズ詳細", ["goods/chara/button_2"] = "キャラ詳細" } do
  tap_when_ready(drop .. "/button/button")
  wait(0.7)
  expect.hidden(page)
  hold(drop .. "/button/button", 0.7)
  wait_for(page)
  game.choose("閉じる")
  wait_gone(page)
end

-- A start that the server refuses leaves the confirmation open and costs nothing.
game.set_account({ energy = 0, energy_time = now() })
game.choose("対戦する")
dismiss("行動力が足りません。", "キャンセル")
expect.visible("popup/cond")
expect.hidden("popup/スポット")
