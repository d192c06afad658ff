-- The highlights fit the wide design too.
local expect, tutorial = require("expect"), require("tutorial")

set_size(1200, 1500)
tutorial.play()
tutorial.play_training()
expect.equal(#tutorial.heard, 53)
