-- The server's process is killed at any moment. The player retries, and every draw is made exactly once.
local expect, gacha, game, spender = require("expect"), require("gacha"), require("game"), require("spender")

local LONGEST_LIFE = 20000 -- microseconds
local RETRY = { text = "リトライ" }

fixture("server_process_start")
set_clock(os.time())
game.log_in()
spender.get_stones()

local draws = 0

-- Returns whether the server died on the way.
local function draw()
  spender.ask()
  wait_until(function() return visible("popup/gacha") or visible(RETRY) end, "the answer")
  local died = visible(RETRY)
  if died then
    fixture("server_process_start")
    tap_when_ready(RETRY)
  end
  gacha.reveal()
  draws = draws + 1
  return died
end

for _ = 1, spender.kills(5) do
  restart()
  spender.log_in()
  fixture("server_process_kill", { after_microseconds = math.random(LONGEST_LIFE) })
  repeat until draw()
  expect.equal(spender.draws(), draws)
end
print(draws .. " draws")
