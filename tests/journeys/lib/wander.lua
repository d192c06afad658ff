-- Random input, and a sensible player who has to find the footer again after each spell of it.
local battle, story, tutorial = require("battle"), require("story"), require("tutorial")

local wander = {}

local INPUTS_PER_SPELL = 100
local TITLE = "title/menu/start"
local GIVE_UP = { text = "キャンセル", within = "db/popup" }
local TUTORIAL_FINISHED = 9

--- Whatever leads back or on, in the order in which a player would try it.
local WAYS_OUT = {
  { text = "いいえ" }, { text = "リトライ" }, "net/menu/cancel_button", "log/log_close_button", "num_1/button_0",
  "close_button", { text = "閉じる" }, "num_0/button_0", battle.OUTCOME, "menu/go_button", "menu/main/tap",
  "result/all_button", "return_button", "gacha_button", "push_head/button", "tap_head/tap", TITLE,
}

local function take_a_way_out()
  for _, way in ipairs(WAYS_OUT) do
    if can_tap(way) then
      tap(way)
      return true
    end
  end
end

local function is_in_a_lesson()
  return (store("tutorial") or 0) < TUTORIAL_FINISHED or visible("MainScene/tutorial")
end

local function tap_anything()
  local widgets = tappable()
  local widget = #widgets > 0 and widgets[math.random(#widgets)]
  if widget then tap_at(widget.x, widget.y) end
end

-- A lesson's step may turn out to be covered by a dialog that the monkey left open. A fault still fails the run.
local function try_the_lesson()
  local done, failure = pcall(tutorial.act)
  if not done and failure:find("the game reported") then error(failure, 0) end
  return done
end

local function act()
  if has_quit() then return restart() end
  -- A refusal may be for good.
  if can_tap(GIVE_UP) and math.random(2) == 1 then return tap(GIVE_UP) end
  if visible("alert/panel") or visible("db/popup/menu") or visible("log/log_list") then return take_a_way_out() end
  -- A press that began before a story came up may have ended on a button beneath it, whose screen then covers it.
  if story.is_open() and (can_tap("story/menu/main/tap") or visible("story/menu/main/select")) then
    return story.step()
  end
  if is_in_a_lesson() and not visible(TITLE) then
    local before = tree()
    if try_the_lesson() and tree() ~= before and math.random(8) > 1 then return end
  end
  if take_a_way_out() then return end
  if battle.state() and battle.is_my_turn() then return battle.move() end
  if math.random(10) == 1 then tap_anything() end
end

--- That many sensible steps.
function wander.go_on(steps)
  for _ = 1, steps do
    act()
    if not has_quit() then wait(0.2) end
  end
end

local function leads_to(button, page)
  if has_quit() or is_in_a_lesson() or not can_tap(button) then return false end
  tap(button)
  wait(0.5)
  return visible("main/" .. page)
end

--- Ends at home, by way of the menu. Fails if an hour of play does not lead there.
function wander.find_footer()
  wait_until(function()
    if leads_to("footer/menu_5", "メニュー") and leads_to("footer/menu_0", "ホーム") then return true end
    wander.go_on(1)
  end, "a way back to the footer", 3600)
end

--- The number of inputs: a short run, unless MONKEY_INPUTS asks for a long one.
function wander.inputs()
  return tonumber(os.getenv("MONKEY_INPUTS") or 2000)
end

-- As far as it goes: a story or a bonus may come between.
local function follow(trail)
  for _, target in ipairs(trail) do
    wait(0.8)
    if not can_tap(target) then return end
    tap(target)
  end
end

--- Each spell starts at home, or at the end of one of `trails`, which are lists of targets to tap.
function wander.roam(inputs, trails)
  for left = inputs, 1, -INPUTS_PER_SPELL do
    if trails then follow(trails[math.random(#trails)]) end
    monkey(math.min(left, INPUTS_PER_SPELL))
    wander.find_footer()
  end
end

return wander
