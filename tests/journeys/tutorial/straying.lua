-- A player who does not do as told: flicks the wrong way, loses the battle, and tries to leave the lessons.
local battle, collection, expect = require("battle"), require("collection"), require("expect")
local game, story, tutorial = require("game"), require("story"), require("tutorial")
local training = require("training")

local function expect_no_way_out()
  assert(not can_tap("footer/menu_0"), "the footer is open")
  back()
  wait(0.3)
  if visible("alert/panel") then game.choose("いいえ") end
end

set_store("tutorial", 3)
game.tap_title()

-- No card moves before it has been looked at, none is discarded before its time, and then none is used.
tutorial.play_to(3)
assert(not can_tap(battle.END_TURN), "the turn can be ended")
expect.hidden("menu/menu_button")
battle.flick_up(0)
story.read()
battle.flick_down(0)
wait(0.5)
expect.equal({ battle.state().hand, visible { text = "カード破棄" } }, { { 2, 0, 1, -1, -1 }, false })

-- The dearest pair hits hardest. The enemy outlasts it, and just enough is left to discard.
battle.flick_up(0)
tutorial.play_to(4)
battle.flick_up(2)
tutorial.play_to(5)
battle.flick_up(1)
wait(0.5)
expect.hidden { text = "行動力が足りません" }
tap("tutorial/tutorial_button")
story.read()
tutorial.play_until(function() return store("story_13") and not story.is_open() end)
wait(0.5)
expect.hidden("tutorial/tutorial_button")

tutorial.play_to_step(4, battle.end_turn)
wait_for { text = "不良ヲタに敗北した。" }

for _, highlight in ipairs { 21, 20, 23 } do
  tutorial.play_to(highlight)
  expect_no_way_out()
end

-- A look at a character's page leads back to the same task.
for _, highlight in ipairs { 23, 25 } do
  tutorial.play_to(highlight)
  hold(collection.cell(0), 0.7)
  wait(0.5)
  shot("detail")
  expect_no_way_out()
  collection.go_back()
  wait(0.3)
  assert(tutorial.shows(highlight), "the highlight did not come back")
end
tutorial.play_to_step(9)

tap_when_ready("footer/menu_3")
for _, highlight in ipairs { 37, 31, 41, 29, 43 } do
  tutorial.play_to(highlight)
  expect_no_way_out()
end

-- The footer is open while the first level is being gained, and waits for the step, which ends the lesson.
tutorial.play_to(45)
tap("num_1/button_1")
tap_when_ready("footer/menu_0")
tutorial.play_until(function() return store("story_46") and not story.is_open() end)
wait_until(function() return store("mode") == 2 end, "home")
expect.hidden("tutorial/tutorial_button")
expect.equal({ store("traning_tutorial"), collection.owned(0)[1].level }, { true, 2 })
