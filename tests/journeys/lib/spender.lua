-- A player who draws single capsules, for the tests that kill a process: every draw has to leave one character more
-- and its price less, or nothing at all.
local expect, gacha, game = require("expect"), require("gacha"), require("game")

local spender = {}

local PRICE, STARTERS = 30, 5
local STARTING_STONES, GIFT = 300, 900000

--- How often to kill: `usual`, or as often as KILLS says.
function spender.kills(usual)
  return tonumber(os.getenv("KILLS")) or usual
end

--- After the first log-in, as the debug menu asks for them.
function spender.get_stones()
  server_script("insentive_add.js", { point = 0, free_point = GIFT, coin = 0 })
end

function spender.log_in()
  game.log_in()
  tap_when_ready("footer/menu_4")
end

function spender.ask()
  tap_when_ready("normal_button")
  game.choose("ガチャを引く")
end

--- The draws that the server has made for this player, each of which must have been paid for once.
function spender.draws()
  local answer = server_script("login.js", { pvpchange = 0 })
  local draws = #answer.userchara - STARTERS
  expect.equal(answer.userdata.userFreePoint, STARTING_STONES + GIFT - draws * PRICE)
  return draws
end

--- Never returns. The file gets a "?" before each draw and a "!" once the game has had the server's answer.
function spender.draw_forever(ledger)
  local file = assert(io.open(ledger, "w"))
  file:setvbuf("no")
  while true do
    file:write("?")
    spender.ask()
    wait_for("popup/gacha")
    file:write("!")
    gacha.reveal()
  end
end

return spender
