-- The footer in the middle of a step: the step ends as a whole, with its report, its events and its turn, and only then
-- does the footer take the player where they asked to go.
local expect, game, training = require("expect"), require("game"), require("training")

local HOME, OTA = 2, 5
local TAP, ANNOUNCEMENT = "tap_head/tap", "menu/main/tap"

-- Event 0 asks for 10 more power and gives two goods and 7 intel; no event starts by itself.
training.with_events [[
  INSERT INTO traning_event(id, name, param_0, param_1, e_d, intel, result_desc) VALUES
    (0, '荷物運び', 0, 10, '0,6', 7, '自信がついた。')]]
game.log_in()
local hero = training.state(0)

local goods = require("goods").owned

--- Taps the footer's button for `mode` and waits until it has been taken there, answering what the step still asks.
local function leave_by_footer(mode)
  tap(({ [HOME] = "footer/menu_0", [OTA] = "footer/menu_2" })[mode])
  wait_until(function()
    if can_tap(ANNOUNCEMENT) then tap(ANNOUNCEMENT) end
    return store("mode") == mode and not visible("traning_footer")
  end, "the footer's mode", 120)
end

-- Home while the room plays an event's result: its goods are reported once, and the turn of the training moves on.
hero.event_0 = -1
training.open(0)
training.choose(0)
training.push()
wait_until(function()
  if can_tap(ANNOUNCEMENT) then
    tap(ANNOUNCEMENT)
  elseif can_tap(TAP) then
    tap(TAP)
  end
  return visible { path = "traning_header/description", text = "イベントリザルト" } and visible("under_way")
end, "the event's result playing")
leave_by_footer(HOME)
expect.equal({ hero.turn, hero.event_0, hero.intel, goods(), #requests("out_result.js") }, { 1, -2, 7, { 0, 6 }, 1 })

-- Left while its messages are read, and left while the room plays it: each training is the whole step.
training.open(0)
training.choose(0)
training.push()
tap_when_ready(TAP)
wait_for("traning_footer/message")
leave_by_footer(OTA)
expect.equal({ hero.turn, hero.energy, hero.power }, { 2, 8, 20 })

training.open(0)
training.choose(0)
training.push()
wait_for("under_way")
leave_by_footer(HOME)
expect.equal({ hero.turn, hero.energy, hero.power }, { 3, 7, 30 })

-- Before the push nothing has begun, and the footer goes at once.
training.open(0)
training.choose(0)
tap("footer/menu_0")
wait(0.1)
expect.equal({ store("mode"), hero.turn, hero.energy }, { HOME, 3, 7 })

-- The tab of training itself does nothing in the middle of a step: its messages still wait for their taps.
training.open(0)
training.choose(0)
training.push()
tap_when_ready(TAP)
wait_for("traning_footer/message")
tap("footer/menu_3")
wait(5)
expect.equal({ visible("traning_footer/message"), hero.turn }, { true, 3 })
-- Another tab shows at once that it was taken, while the step runs on to its end.
tap("footer/menu_0")
wait_frames(1)
expect.equal(picture("footer/menu_0"), "ota_ui_footericon_home2.png")
shot("footer_waiting")
wait_until(function()
  if can_tap(ANNOUNCEMENT) then tap(ANNOUNCEMENT) end
  return store("mode") == HOME and not visible("traning_footer")
end, "the footer's mode", 120)
expect.equal({ hero.turn, picture("footer/menu_3") }, { 4, "ota_ui_footericon_battle1.png" })
