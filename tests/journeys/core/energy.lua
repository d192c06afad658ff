-- While the game runs, its header and the server count the energy alike: a point each time a whole 180 seconds
-- has passed since the last one fell due.
local expect, game = require("expect"), require("game")

game.log_in()
game.set_account { energy = 0, energy_time = now() }
restart()
game.log_in()
local start = now()
for _, seconds in ipairs { 179, 181, 545, 900 } do
  wait(start + seconds - now())
  local server = server_script("login.js", { point = 0, pvpchange = 0 }).userdata.userEnergy
  expect.equal(text("header/energy"), tostring(server), ("the energy after %d s"):format(seconds))
end
