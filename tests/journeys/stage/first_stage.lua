-- A new player's way from the footer through the stories and the map into battle, until the first stage is cleared.
local battle, expect, game = require("battle"), require("expect"), require("game")
local stage, story = require("stage"), require("story")

local function has_sound(name)
  for _, sound in ipairs(sounds()) do
    if sound == name then return true end
  end
  return false
end

local function win_against(enemy)
  stage.start_battle(enemy)
  assert(battle.play_to_result(), "the battle was lost")
  battle.leave_result()
end

local function log_in_again()
  restart()
  game.log_in()
  stage.open_type(stage.STORY)
end

-- Only the first team keeps its strength.
change_master("UPDATE spot_enemy SET e_hp = '1' WHERE id != '0'")
game.log_in()
stage.open_type(stage.STORY)
expect.equal(count("list/line"), 1)
stage.open_stage(0)
expect.equal(store("story_53"), true)
assert(not can_tap("map/stage/spot_1"), "the second spot is open too early")
stage.open_spot(0)
expect.equal(store("story_54"), true)
expect.text("status_frame/percent", "0%")
expect.equal(count("enemy_1"), 0)

win_against(0)
wait_for("enemy_1/bg/next")
expect.visible("enemy_0/bg/clear")
expect.text("status_frame/percent", "50%")
expect.text("header/energy", "13")

-- The spot's last team: its story follows, and then the next spot is announced.
win_against(1)
story.read()
wait_for("main/board/name")
expect.text("main/board/name", "ホビーショップ")
expect.hidden("decide_button")
expect.hidden("status_frame")
assert(has_sound("new_spot.mp3"))
wait_for("decide_button")
shot("new_spot")
tap("decide_button")
assert(has_sound("gacha_top.mp3"))
wait(0.3)
assert(can_tap("map/stage/spot_1"), "the second spot did not open")
expect.equal((center("map/menu/next")), (center("map/stage/spot_1")))
shot("map")

-- A beaten team can be left to the computer, and beating it again opens nothing.
set_store("auto_battle", true)
stage.open_spot(0)
stage.start_battle(1)
wait_until(function() return battle.state() and battle.state().over end, "the automatic battle's end", 600)
battle.tap_outcome()
battle.leave_result()
wait_for("status_frame")
expect.text("status_frame/percent", "100%")
expect.hidden("main/board/name")

-- The boss closes the map and opens the next stage.
stage.set_beaten(0, 1, { 2, 3 })
stage.set_beaten(0, 2, { 4, 5, 6 })
stage.set_beaten(0, 3, { 7 })
log_in_again()
stage.open_stage(0)
stage.open_spot(3)
win_against(8)
story.read()
expect.equal({ store("story_61"), store("story_62") }, { true, true })
wait_for({ text = "消えた推しのステージ" })
expect.hidden("map/bg")

log_in_again()
wait(0.5)
expect.equal({ count("line/button/next"), count("line/button/clear") }, { 1, 1 })
game.choose("電気街のざわめき")
wait_for("map/bg")
assert(not story.is_open(), "a story that was seen plays again")
expect.hidden("map/menu/next")
