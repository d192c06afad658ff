-- The comparison of the in_step journeys does notice a single draw too many.
local expect, mirror, rival = require("expect"), require("mirror"), require("rival")

mirror.set_up()
expect.contains(mirror.duel(1, { extra_draw = true }) or "no difference", "of battle 1 differs")
rival.stop()
