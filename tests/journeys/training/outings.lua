-- Outings won, lost and refused, and the event that an outing clears.
local battle, expect, game = require("battle"), require("expect"), require("game")
local training = require("training")

local HERO, FIRST_OUTING, HARDEST_OUTING, CHASE_EVENT = 0, 0, 7, 11

local function go_out()
  tap_when_ready(training.OUTING)
  tap_when_ready { path = "out_button", within = "popup", index = 1 }
end

local function spot_picture(out_id)
  local spot = master_query(("SELECT img_id FROM spot WHERE id = (SELECT spot_id FROM traning_out WHERE id = %d)")
    :format(out_id))[1]
  return ("spot_%03d.png"):format(spot.img_id)
end

local function goods_owned()
  return #server_query("SELECT * FROM goods")
end

change_master(("UPDATE traning_event SET level = 99; UPDATE traning_event SET param_0 = %d WHERE id = %d")
  :format(FIRST_OUTING, CHASE_EVENT))
game.log_in()
local state = training.state(HERO)
training.open(HERO)

state.out = ""
tap_when_ready(training.OUTING)
wait_for("menu/ng_out")
tap_when_ready { path = "return_button", within = "popup" }

state.out, state.energy = "0,2,4,7", 1
go_out()
expect.text("popup/description", "行動力が足りなくて出撃できません。")
game.choose("OK")
wait(0.5)
shot("outings")
tap { path = "return_button", within = "popup" }

state["event_" .. CHASE_EVENT], state.energy = 5, 2
tap("traning_header/event_button")
wait(0.5)
expect.text("line/turn", "5週")
shot("events")
tap { path = "return_button", within = "popup" }

go_out()
game.choose("出撃する")
assert(battle.play_to_result(), "a new hero wins the easiest outing")
wait(4)
shot("outing_result")
battle.leave_result()
-- The room shows the spot before it fades to black.
wait_for("traning_footer/lock")
expect.equal(picture("line/room/main/bg"), spot_picture(FIRST_OUTING))
training.finish(nil, function()
  if can_tap("menu/main/tap") then shot("event_cleared") end
end)
expect.equal({ state.energy, state["event_" .. CHASE_EVENT], goods_owned() }, { 0, -2, 2 })
expect.equal(training.params(state), { 16, 8, 8, 0, 0 })

-- A loss sends nothing and gives nothing.
state.out, state.energy = tostring(HARDEST_OUTING), 10
local sent = #requests("out_result.js")
go_out()
game.choose("出撃する")
assert(not battle.play_to_result(battle.end_turn))
wait_for { contains = "で外出失敗" }
battle.leave_result()
training.finish()
expect.equal({ #requests("out_result.js"), state.energy, state.power }, { sent, 5, 16 })

-- A win whose report is given up still counts, but hands back no goods.
state.out = tostring(FIRST_OUTING)
go_out()
game.choose("出撃する")
battle.play()
replace_next_answer { status = 500 }
tap_when_ready(battle.OUTCOME)
game.choose("キャンセル")
battle.leave_result()
training.finish()
expect.equal({ goods_owned(), state.power }, { 2, 24 })

-- Going home by the footer while the room plays a won outing waits for the whole step: what it has earned, the event
-- that it clears and its turn.
state.out, state.energy, state["event_" .. CHASE_EVENT] = tostring(FIRST_OUTING), 2, -1
local before, turn, owned = training.params(state), state.turn or 0, goods_owned()
go_out()
game.choose("出撃する")
assert(battle.play_to_result())
battle.leave_result()
wait_for("traning_footer/lock")
wait_gone("traning_footer/lock")
tap("footer/menu_0")
wait_until(function()
  if can_tap("menu/main/tap") then tap("menu/main/tap") end
  return store("mode") == 2 and not visible("traning_footer")
end, "home")
local gained = training.params(state)
for index, value in ipairs(before) do gained[index] = gained[index] - value end
-- As much as the first win, which was played to its end.
expect.equal({ gained, goods_owned() - owned, state.energy, state.turn, state["event_" .. CHASE_EVENT] },
  { { 16, 8, 8, 0, 0 }, 2, 0, turn + 1, -2 })
