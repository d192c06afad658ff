-- Buying ability and menu levels with training parameters.
local collection, expect, game, training = require("collection"), require("expect"), require("game"), require("training")

local HERO = 0

local function button(name, row)
  return { path = name, within = "popup", index = row }
end

training.without_events()
game.log_in()
local state = training.state(HERO)
training.set_params(state, 30)
training.open(HERO)

-- A step is refused once one parameter cannot cover it, and taking it back refunds what it cost.
training.go("powerup")
tap("powerup/skillup_button")
tap_when_ready("decide_button")
expect.hidden { text = "能力UPしますか?" }
-- A button that cannot be pressed is grey, like the reset button, whatever its own colour.
expect.contains(picture(button("minus_button", 1)), "button_disabled")
expect.contains(picture("reset_button"), "button_disabled")
tap(button("plus_button", 2))
tap(button("plus_button", 2))
wait(0.2)
expect.text("now_param/param_0", "6")
assert(not can_tap(button("plus_button", 2)), "a third step costs 13 power")
tap(button("minus_button", 2))
tap(button("plus_button", 1))
tap(button("plus_button", 1))
wait(2)
shot("abilities")
tap("decide_button")
wait(0.5)
shot("abilities_confirm")
expect.text("status/param_lv_1", "3")
game.choose("閉じる")
tap_when_ready("decide_button")
tap_when_ready("num_1/button_1")
training.finish()
expect.equal(training.params(state), { 6, 18, 14, 18, 18 })
local hero = collection.owned(HERO)[1]
expect.equal({ hero.level, hero.ability_levels }, { 3, "2,1,0,0,0,0" })

training.set_params(state, 100)
training.go("powerup")
tap("powerup/tlvup_button")
tap_when_ready(button("plus_button", 2))
tap("reset_button")
expect.text("now_param/param_1", "100")
tap(button("plus_button", 1))
wait(1)
shot("menus")
tap(button("plus_button", 1))
tap("decide_button")
wait(0.5)
shot("menus_confirm")
expect.text("status_0/lv_menu_0/param_1", "3")
game.choose("特訓LvUp")
training.finish()
expect.equal(collection.owned(HERO)[1].menu_levels, "2,0,0,0,0,0")
expect.equal(state.power, 100 - 24 - 26)
