-- A new hero's first weeks, by touches alone: he trains, rests, uses goods, buys levels, clears one event and fails
-- another, wins and loses an outing, and finds everything again after a restart.
local battle, collection, expect = require("battle"), require("collection"), require("expect")
local game, training = require("game"), require("training")

local HERO, SWEETS, ENERGY_DRINK = 0, 0, 10
local REACH_LEVEL_3, GAIN_POWER, SHOP_CLERK = 0, 3, 19
local NO_REWARD = 2

-- Only the events of this journey come up, and the easiest outing always does.
change_master(([[
  UPDATE traning_event SET level = 99 WHERE id NOT IN (%d, %d, %d);
  UPDATE traning_event SET percent = 100, month = '1', week = '3', turn = 2 WHERE id = %d;
  UPDATE traning_event SET percent = 100, physical_2 = 0, result_desc_2 = '' WHERE id = %d;
  UPDATE traning_out SET percent = CASE id WHEN 0 THEN 100 ELSE 0 END]])
  :format(REACH_LEVEL_3, GAIN_POWER, SHOP_CLERK, GAIN_POWER, SHOP_CLERK))
game.log_in_with { goods = { SWEETS } }
local hero = training.state(HERO)

local function goods()
  local ids = {}
  for index, row in ipairs(server_query("SELECT master_id FROM goods ORDER BY id")) do ids[index] = row.master_id end
  return ids
end

--- Buys steps of the first row of an upgrade screen.
local function buy(screen, steps)
  training.go("powerup")
  tap("powerup/" .. screen)
  for _ = 1, steps do tap_when_ready { path = "plus_button", within = "popup", index = 1 } end
  wait(0.5)
  tap { path = "decide_button", within = "popup" }
  tap_when_ready("num_1/button_1")
end

local function go_out(move)
  training.go("main")
  tap(training.OUTING)
  tap_when_ready { path = "out_button", within = "popup", index = 1 }
  game.choose("出撃する")
  local won = battle.play_to_result(move)
  battle.leave_result()
  return won, training.finish(nil, training.film("outing"))
end

training.open(HERO)
training.train(0)
expect.equal(hero["event_" .. REACH_LEVEL_3], -1, "the first event")
training.train(1)
expect.equal(hero["event_" .. GAIN_POWER], 4, "the second event's deadline")
training.train(2)
-- This choice has no result, so no step follows it.
training.train(3, NO_REWARD)
expect.equal({ hero["event_" .. SHOP_CLERK], hero.turn, training.params(hero) }, { -2, 4, { 15, 15, 15, 16, 7 } })
expect.contains(training.train(4), "戦利品が重すぎるに失敗した。")

training.pick_goods(SWEETS)
game.choose("使用する")
training.finish()
expect.equal({ hero.energy, goods() }, { 7, {} })
training.rest()
expect.equal({ hero.energy, hero.turn }, { 10, 6 })

-- Levels whose report is given up cost nothing.
buy("skillup_button", 2)
replace_next_answer { status = 3 }
game.choose("キャンセル")
training.finish()
expect.equal({ training.panel(), text("traning_header/level"), hero.power }, { "powerup", "1", 17 })

buy("skillup_button", 2)
local messages = training.finish(nil, training.film("ability_up"))
expect.contains(messages, "Lvが3になった。\n攻撃力が")
expect.contains(messages, "筋力を12使った。")
expect.contains(messages, "はじめの一歩をクリアした。")
expect.equal({ hero.turn, goods() }, { 6, { ENERGY_DRINK } })

training.train(0)
training.train(0)
buy("tlvup_button", 1)
expect.contains(training.finish(nil, training.film("menu_up")), "筋トレの特訓Lvが1上がった。")

local won, news = go_out(battle.end_turn)
expect.equal({ won, news }, { false, "行動力を2消費した。\n駅前広場に外出に失敗した。" })
won, news = go_out()
expect.equal(won, true, "the second outing")
expect.contains(news, "駅前広場に外出に成功した。\nラムネ菓子を入手した。\n筋力が8上がった。")

local function on_screen()
  wait(4)
  training.go("traning")
  return { text("traning_header"), text("traning_param"), text(training.menu(0)), visible("cost_3"), visible("cost_4") }
end
local before = on_screen()
restart()
game.log_in()
training.open(HERO)
expect.equal(on_screen(), before, "the screen after a restart")
expect.equal({ text("traning_header/level"), text("menu_button_0/button/menu_button/lv"), hero.turn }, { "3", "Lv.2", 10 })

local held = collection.owned(HERO)[1]
expect.equal({ held.level, held.ability_levels, held.menu_levels }, { 3, "2,0,0,0,0,0", "1,0,0,0,0,0" })
expect.equal(goods(), { ENERGY_DRINK, SWEETS })
