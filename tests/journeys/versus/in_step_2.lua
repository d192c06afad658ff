-- Two devices stay in step, whatever their speeds and the line do. The battles are spread over four journeys.
local mirror, rival = require("mirror"), require("rival")

mirror.set_up()
mirror.expect_in_step(27, 52)
rival.stop()
