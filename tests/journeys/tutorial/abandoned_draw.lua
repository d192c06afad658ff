-- The player gives up the tutorial's draw, for which there are stones only once.
local expect, game, tutorial = require("expect"), require("game"), require("tutorial")

local BUSY = { message = "サーバーが混み合っています" }

local function draw()
  tutorial.play_to(21)
  tap_when_ready("ten_button")
  game.choose("ガチャを引く")
end

local function give_up()
  tap_when_ready { text = "キャンセル", within = "db" }
  game.wait_for_server()
end

set_store("tutorial", 5)
game.tap_title()
tutorial.play_to(21)

-- The server has not drawn, so the draw is still to be made.
replace_next_answer(BUSY)
draw()
give_up()
expect.equal(store("tutorial"), 5)

-- It has, so the tutorial goes on.
lose_next_answer()
replace_next_answer(BUSY)
draw()
game.choose("リトライ")
give_up()
expect.equal(store("tutorial"), 6)
tutorial.play_to_step(9)
expect.equal(#server_query("SELECT * FROM charas"), 16)
