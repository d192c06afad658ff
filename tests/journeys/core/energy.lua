-- The header and the server count the energy alike, a point each time a whole 180 seconds has passed since the
-- last one fell due: while the game runs, and after a time in the background that ended part-way through a period.
local expect, game = require("expect"), require("game")

local function header_matches_server(when)
  local server = server_script("login.js", { point = 0, pvpchange = 0 }).userdata.userEnergy
  expect.equal(text("header/energy"), tostring(server), "the energy " .. when)
end

game.log_in()
game.set_account { energy = 0, energy_time = now() }
restart()
game.log_in()
local start = now()
for _, seconds in ipairs { 179, 181, 545, 900 } do
  wait(start + seconds - now())
  header_matches_server(("after %d s"):format(seconds))
end

-- 900 s in: five points, the next due at 1080. Away from 1000 to 1150, then on to 1265 and 1445.
wait(start + 1000 - now())
background()
set_clock(start + 1150)
foreground()
header_matches_server("on coming back 70 s after a point fell due")
for _, seconds in ipairs { 1265, 1445 } do
  wait(start + seconds - now())
  header_matches_server(("after %d s, having been away"):format(seconds))
end
