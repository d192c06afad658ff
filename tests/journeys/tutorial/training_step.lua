-- The deck lesson stores step 7 only for an instant. A game that ended just then starts with training, and goes on.
local expect, tutorial = require("expect"), require("tutorial")

set_store("tutorial", 7)
tutorial.play()
expect.equal(store("traning_tutorial"), true)

-- So does one that ended again, between the level-up and the lesson's closing story.
quit()
set_store("tutorial", 7)
set_store("traning_tutorial", false)
tutorial.play()
