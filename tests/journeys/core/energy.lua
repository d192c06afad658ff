-- The header and the server count the energy alike: a point for each whole 180 seconds, the next one counted from
-- the moment it came. The server is asked at each moment that the game looks at the clock.
local expect, game = require("expect"), require("game")

game.log_in()
game.set_account { energy = 0, energy_time = now() }
restart()
game.log_in()
local start = now()
for _, seconds in ipairs { 179, 300, 545, 700, 900, 1300 } do
  set_clock(start + seconds)
  wait_frames(2)
  local server = server_script("login.js", { point = 0, pvpchange = 0 }).userdata.userEnergy
  expect.equal(text("header/energy"), tostring(server), ("the energy after %d s"):format(seconds))
end
