-- The ability lesson frames what it asks for whole: the level-up row with its costs, and the decide button.
local expect, game, tutorial = require("expect"), require("game"), require("tutorial")

-- A game that ends the deck lesson goes on with training.
set_store("tutorial", 7)
game.tap_title()
tutorial.play_to(44)
local highlight = "tutorial/tutorial_44"
expect.inside("list/line", highlight .. "/hole")
expect.inside("decide_button", highlight .. "/hole_2")
shot("ability_lesson")
