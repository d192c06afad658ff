-- The game's process is killed at any moment. It always logs in again, and no confirmed draw is lost or doubled.
local expect, rival, spender = require("expect"), require("rival"), require("spender")

local LONGEST_START, LONGEST_PLAY = 600000, 150000 -- microseconds
local LEDGER = profile_dir() .. "/ledger"

local function kill_while_starting()
  rival.launch()
  rival.order("game.log_in")
  rival.kill(math.random(LONGEST_START))
end

-- Returns how many draws it had asked for, and how many it had seen made.
local function kill_while_drawing()
  assert(io.open(LEDGER, "w")):close()
  rival.order("spender.draw_forever", LEDGER)
  rival.kill(math.random(LONGEST_PLAY))
  local file <close> = assert(io.open(LEDGER))
  local ledger = file:read("a")
  return select(2, ledger:gsub("%?", "")), select(2, ledger:gsub("!", ""))
end

local function log_in_again()
  kill_while_starting()
  rival.start()
  rival.call("spender.log_in")
  return { rival.call("store", "save_user_id"), rival.call("store", "deck_0_0") }
end

-- The first start has the downloads and the sign-up to be cut short.
kill_while_starting()
local saved = log_in_again()
rival.call("spender.get_stones")
rival.stop()

local least, most = 0, 0
local function check_account()
  expect.equal(log_in_again(), saved)
  local draws = rival.call("spender.draws")
  assert(least <= draws and draws <= most, ("%d draws, not %d to %d"):format(draws, least, most))
  return draws
end

for _ = 1, spender.kills(3) do
  local draws = check_account()
  local asked, confirmed = kill_while_drawing()
  least, most = draws + confirmed, draws + asked
end
print(check_account() .. " draws")
rival.stop()
