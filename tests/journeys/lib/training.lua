-- Playing the training screen: opening it, taking steps, and reading what it has stored.
local collection, story = require("collection"), require("story")

local training = {}

local PARAMS = { "power", "intel", "physical", "appearance", "delusion" }
local PANELS = { "main", "traning", "powerup" }
local TAP, PUSH = "tap_head/tap", "push/push_head/button"
local ANNOUNCEMENT = "menu/main/tap"

training.REST, training.OUTING = "rest_button/head/button", "out_button/head/button"

--- A character's local training state: state.turn, state.energy, state.power, state["event_3"] and so on.
function training.state_of(object_id)
  local prefix = ("chara_%s_"):format(object_id)
  local aliases = { turn = "tturn", energy = "traning_energy" }
  return setmetatable({}, {
    __index = function(_, name) return store(prefix .. (aliases[name] or name)) end,
    __newindex = function(_, name, value) set_store(prefix .. (aliases[name] or name), value) end,
  })
end

--- That of the player's first character of a kind.
function training.state(master_id)
  return training.state_of(collection.owned(master_id)[1].object_id)
end

function training.params(state)
  local values = {}
  for index, name in ipairs(PARAMS) do values[index] = state[name] or 0 end
  return values
end

function training.set_params(state, value)
  for _, name in ipairs(PARAMS) do state[name] = value end
end

--- The footer's panel that waits for the player, if one does.
function training.panel()
  for _, name in ipairs(PANELS) do
    if can_tap("traning_footer/" .. name .. "/return_button") then return name end
  end
end

local function wait_for_panel(name)
  wait_until(function() return training.panel() == name end, "the panel " .. name)
end

function training.open(master_id)
  tap_when_ready("footer/menu_3")
  tap_when_ready(collection.cell(master_id))
  wait_for_panel("main")
end

--- Goes to the panel "main", "traning" or "powerup".
function training.go(panel)
  wait_until(training.panel, "a panel")
  if training.panel() == panel then return end
  if training.panel() ~= "main" then
    tap_when_ready("traning_footer/" .. training.panel() .. "/return_button")
    wait_for_panel("main")
  end
  if panel ~= "main" then tap_when_ready("traning_footer/main/" .. panel .. "_button") end
  wait_for_panel(panel)
end

function training.leave()
  training.go("main")
  tap("traning_footer/main/return_button")
  wait(0.2)
end

function training.menu(slot)
  return ("menu_button_%d/button/menu_button"):format(slot)
end

--- Chooses a menu and decides on it; the room then waits for the push button.
function training.choose(slot)
  training.go("traning")
  tap_when_ready(training.menu(slot))
  tap_when_ready("traning/decide_button")
end

function training.push()
  tap_when_ready(PUSH)
end

--- Taps through a step and every event after it, until a panel is back. Returns the messages, one a line.
--- `choice` is the row to take in stories; `watch` is called before every tap.
function training.finish(choice, watch)
  local lines, seen = {}, 0
  wait(0.4)
  wait_until(function()
    if watch then watch() end
    local written = visible("traning_footer/message") and count { path = "description", within = "message/list" } or 0
    local last = written > 0 and text { path = "description", within = "message/list", index = written }
    if last and (written ~= seen or last ~= lines[#lines]) then lines[#lines + 1] = last end
    seen = written

    if story.is_open() then
      story.step(choice)
    elseif can_tap(ANNOUNCEMENT) then
      tap(ANNOUNCEMENT)
    elseif can_tap(PUSH) then
      tap(PUSH)
    elseif not store("traning_fast") and can_tap(TAP) then
      tap(TAP)
    end
    return training.panel()
  end, "the end of the step", 300)
  return table.concat(lines, "\n")
end

function training.train(slot, choice)
  training.choose(slot)
  return training.finish(choice)
end

function training.rest(choice)
  training.go("main")
  tap_when_ready(training.REST)
  return training.finish(choice)
end

--- Holds goods in the open pick list, which brings up the question whether to use them.
function training.hold_goods(goods_id)
  wait(0.5)
  hold({ path = "button/button", has = { picture = ("goods_%03d.png"):format(goods_id) } }, 0.7)
  wait(0.5)
end

function training.pick_goods(goods_id)
  training.go("main")
  tap("main/goods_button")
  wait(0.5)
  training.hold_goods(goods_id)
end

--- A `watch` for finish that takes a few shots of the room's animation.
function training.film(name)
  local calls, frames = 0, 0
  return function()
    calls = calls + 1
    if calls % 30 == 20 and frames < 5 then
      frames = frames + 1
      shot(name .. "_" .. frames)
    end
  end
end

--- Keeps events from starting by themselves. Call it before logging in.
function training.without_events()
  change_master("DROP TABLE IF EXISTS traning_event")
end

--- Replaces the events with `rows`, SQL that inserts into "traning_event" (whose columns but the first seven have
--- defaults), and what follows it. Call it before logging in.
function training.with_events(rows)
  change_master([[
    DROP TABLE IF EXISTS traning_event;
    CREATE TABLE traning_event(id, name, param_0, param_1, e_d, intel, result_desc, turn DEFAULT 3, type DEFAULT 2,
      param_type DEFAULT 'param,param_int', param_2 DEFAULT -1, percent DEFAULT 0, month DEFAULT '', week DEFAULT '',
      level DEFAULT -1, max_level DEFAULT -1, sex DEFAULT -1, rare DEFAULT -1, chara DEFAULT '',
      traning_after DEFAULT '', history_check DEFAULT 0, history_clear_check DEFAULT 0, event_clear_list DEFAULT '',
      story DEFAULT -1, story_result_ok DEFAULT -1, story_result_ng DEFAULT -1,
      power DEFAULT 0, physical DEFAULT 0, appearance DEFAULT 0, delusion DEFAULT 0);
    ]] .. rows)
end

return training
