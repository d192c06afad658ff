-- The training lesson frames what it asks for whole: the panel of the step under way, then the level-up row with its
-- costs, and the decide button.
local expect, game, tutorial = require("expect"), require("game"), require("tutorial")

-- A game that ends the deck lesson goes on with training.
set_store("tutorial", 7)
game.tap_title()
tutorial.play_to(41)
tap_when_ready("push_head/button")
wait_for("traning_footer/under_way")
wait(0.3)
expect.inside("traning_footer/under_way", { path = "hole", within = "tutorial" })
shot("step_under_way")

tutorial.play_to(44)
local highlight = "tutorial/tutorial_44"
expect.inside("list/line", highlight .. "/hole")
expect.inside("decide_button", highlight .. "/hole_2")
shot("ability_lesson")
