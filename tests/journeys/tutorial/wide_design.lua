-- The highlights fit the wide design too, and dim its walls as they dim the page: the walls lie under them, out of
-- reach of a touch.
local expect, game, tutorial = require("expect"), require("game"), require("tutorial")

local function check_walls(highlight)
  tutorial.play_to(highlight)
  for _, wall in ipairs { "left_wall", "right_wall" } do
    assert(not can_tap(wall), ("highlight %d leaves the %s bright"):format(highlight, wall))
  end
end

set_size(1200, 1500)
game.tap_title()
-- The draw button, a member of the deck lesson, and the training lesson's first button.
check_walls(21)
check_walls(25)
tutorial.play_to_step(9)
tutorial.play_training()
expect.equal(#tutorial.heard, 53)
