-- Random input, and a sensible player who has to find the footer again after each spell of it.
local battle, story, tutorial = require("battle"), require("story"), require("tutorial")

local wander = {}

local INPUTS_PER_SPELL = 250
local TITLE, FOOTER = "title/menu/start", "footer/menu_0"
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

local function act()
  if has_quit() then return restart() end
  if visible("alert/panel") or visible("db/popup/menu") or visible("log/log_list") then return take_a_way_out() end
  if story.is_open() then return story.step() end
  -- A lesson's step may turn out to be covered by a dialog that the monkey left open.
  if is_in_a_lesson() and not visible(TITLE) then
    local before = tree()
    if pcall(tutorial.act) and tree() ~= before and math.random(8) > 1 then return end
  end
  if take_a_way_out() then return end
  if battle.state() and battle.is_my_turn() then battle.move() end
end

--- That many sensible steps.
function wander.go_on(steps)
  for _ = 1, steps do
    act()
    if not has_quit() then wait(0.2) end
  end
end

function wander.find_footer()
  wait_until(function()
    if not has_quit() and can_tap(FOOTER) and not is_in_a_lesson() then return true end
    wander.go_on(1)
  end, "a way back to the footer", 3600)
  tap(FOOTER)
end

--- The number of inputs: a short run, unless MONKEY_INPUTS asks for a long one.
function wander.inputs()
  return tonumber(os.getenv("MONKEY_INPUTS") or 2000)
end

function wander.roam(inputs)
  for _ = 1, inputs // INPUTS_PER_SPELL do
    monkey(INPUTS_PER_SPELL)
    wander.find_footer()
  end
end

return wander
