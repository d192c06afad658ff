-- A player who does what the tutorial asks: reads every story, and then taps what is highlighted.
local battle, collection, game = require("battle"), require("collection"), require("game")
local gacha, story = require("gacha"), require("story")

local tutorial = {}

local FINISHED, LAST_STORY = 9, 52
local PATIENCE_SECONDS = 900

--- The tutorial's stories in the order in which they were first told.
tutorial.heard = {}
--- While this is set, each new story is photographed under a name that starts with it.
tutorial.shot_prefix = nil

function tutorial.shows(highlight)
  local path = "tutorial/tutorial_" .. highlight
  return visible(path) and node(path).opacity == 255
end

local function is_heard(id)
  for _, heard in ipairs(tutorial.heard) do
    if heard == id then return true end
  end
  return false
end

local function read_on()
  for id = 0, LAST_STORY do
    if store("story_" .. id) and not is_heard(id) then
      table.insert(tutorial.heard, id)
      if tutorial.shot_prefix then
        wait_for("window_bg/page")
        shot(("%s%02d"):format(tutorial.shot_prefix, id))
      end
    end
  end
  story.step()
end

local function enter_name()
  tap_when_ready("input")
  type_text("ソウタ")
  enter()
  game.choose("決定")
  game.choose("閉じる")
end

local function add_member()
  for _, id in ipairs(collection.shown()) do
    if collection.overlay(id, 1) == "free" then return tap_when_ready(collection.cell(id, 1)) end
  end
end

local function take_first_level()
  tap_when_ready("line/plus_button")
  game.choose("決定")
end

local function tapping(target)
  return function() tap_when_ready(target) end
end

local function use_card()
  battle.flick_up(battle.state().usable[1])
end

local function discard_last_card()
  for slot, card in ipairs(battle.state().hand) do
    if card >= 0 then return battle.discard(slot - 1) end
  end
end

-- The screens' own highlights come first, because they lie over those of the pages.
local TASKS = {
  { 3, use_card }, { 4, use_card }, { 5, discard_last_card }, { 30, tapping(battle.END_TURN) },
  { 24, tapping { text = "デッキに入れる" } }, { 44, take_first_level }, { 45, tapping "num_1/button_1" },
  { 21, function() gacha.draw("ten_button") end },
  { 20, tapping { picture = "banner_ota_0.png" } }, { 23, add_member },
  { 25, function()
    add_member()
    game.choose("デッキに入れる")
  end },
  { 26, tapping "deck_right" }, { 27, tapping "deck_left" },
  { 37, tapping(collection.cell(0)) }, { 31, tapping "main/traning_button" }, { 32, tapping "traning/decide_button" },
  { 42, tapping "traning/return_button" }, { 43, tapping "main/powerup_button" }, { 34, tapping "skillup_button" },
}

local UNMARKED_BUTTONS = { "push_head/button", "tap_head/tap", battle.OUTCOME, "menu/go_button" }

--- Does the next thing, if there is anything to do yet. `move` is the way to play the rest of the battle.
function tutorial.act(move)
  if story.is_open() then return read_on() end
  if visible { text = "名前入力" } then return enter_name() end
  for _, task in ipairs(TASKS) do
    if tutorial.shows(task[1]) then
      task[2]()
      return wait(0.3)
    end
  end
  for _, button in ipairs(UNMARKED_BUTTONS) do
    if can_tap(button) then return tap(button) end
  end
  if battle.state() and battle.is_my_turn() then (move or battle.move)() end
end

function tutorial.play_until(is_done, move)
  wait_until(function()
    if is_done() then return true end
    tutorial.act(move)
    wait(0.1)
  end, "the tutorial's progress", PATIENCE_SECONDS)
end

--- Until the highlight waits for the player, its story told.
function tutorial.play_to(highlight)
  tutorial.play_until(function() return tutorial.shows(highlight) and not story.is_open() end)
end

function tutorial.play_to_step(step, move)
  tutorial.play_until(function() return (store("tutorial") or 0) >= step end, move)
end

--- From the title to the stage types, whatever was done in earlier runs.
function tutorial.play()
  game.tap_title()
  tutorial.play_to_step(FINISHED)
end

--- The whole course from the title, then the training lesson, calling `watch` before every step.
function tutorial.play_watching(watch)
  game.tap_title()
  tutorial.play_until(function()
    watch()
    return (store("tutorial") or 0) >= FINISHED
  end)
  tap_when_ready("footer/menu_3")
  tutorial.play_until(function()
    watch()
    return store("traning_tutorial") and not story.is_open()
  end)
end

--- From any other mode of the footer; ends on the power-up panel.
function tutorial.play_training()
  tap_when_ready("footer/menu_3")
  tutorial.play_until(function() return store("traning_tutorial") and not story.is_open() end)
end

return tutorial
