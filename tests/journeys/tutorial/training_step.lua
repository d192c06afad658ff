-- The deck lesson stores step 7 only for an instant. A game that ended just then starts with training, and goes on.
local expect, tutorial = require("expect"), require("tutorial")

set_store("tutorial", 7)
tutorial.play()
expect.equal(store("traning_tutorial"), true)
