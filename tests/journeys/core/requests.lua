-- Requests that go wrong: a refusal, a server that is away, and an answer that is lost on its way back.
local expect = require("expect")
local game = require("game")

-- As the debug menu asks for them: a debugging server grants what it names.
local function ask_for_coins(coins)
  fixture("send_script", { script = "insentive_add.js", param = { point = 0, coin = coins, free_point = 0 } })
end

local function sends()
  return requests("insentive_add.js")
end

-- A cancelled sign-up leaves the title ready for another tap.
replace_next_answer({ status = 3 })
game.tap_title()
wait_for({ text = "通信エラー:3" })
game.choose("キャンセル")
expect.equal(store("save_user_id"), nil)
game.log_in()

-- The server's own refusal: each retry is one send, and cancelling changes nothing.
ask_for_coins("many")
wait_for({ text = "通信エラー" })
wait(0.5)
shot("refused")
game.choose("リトライ")
game.choose("キャンセル")
game.wait_for_server()
expect.equal(#sends(), 2, "the number of sends")
expect.equal(game.account().coins, 0, "the coins")

server_down()
ask_for_coins(100)
game.choose("リトライ")
wait_for({ text = "通信失敗" })
wait(0.5)
shot("server_down")
server_up()
game.choose("リトライ")
game.wait_for_server()
expect.equal(game.account().coins, 100, "the coins once the server is back")

lose_next_answer()
ask_for_coins(100)
wait_for({ text = "通信失敗" })
expect.equal(game.account().coins, 200, "the coins while the answer is lost")
game.choose("リトライ")
game.wait_for_server()
expect.equal(game.account().coins, 200, "the coins after the resend")

-- The same words sent on purpose are a new request.
slow_answers(2)
ask_for_coins(100)
wait(1)
expect.text("db/menu/message", "通信中...")
shot("waiting")
game.wait_for_server()
expect.equal(game.account().coins, 300, "the coins after asking again")

-- A grant whose answer is lost is sent again under its key at the next start, before the login, and one that is
-- given up goes again ahead of the next request.
local function last_sends(count)
  local all, scripts = requests(), {}
  for index = #all - count + 1, #all do scripts[#scripts + 1] = all[index].script .. " " .. all[index].key end
  return scripts
end
lose_next_answer()
ask_for_coins(100)
wait_for({ text = "通信失敗" })
local key = sends()[#sends()].key
restart()
game.log_in()
expect.equal(last_sends(2)[1], "insentive_add.js " .. key, "the first request after the restart")
expect.equal(game.account().coins, 400, "the coins after the restart")
expect.equal(store("outbox"), "[]")

for _ = 1, 3 do lose_next_answer() end
slow_answers(1)
ask_for_coins(100)
wait_for({ text = "通信失敗" })
game.choose("リトライ")
wait_for({ text = "通信失敗" })
game.choose("リトライ")
tap_when_ready("db/menu/cancel_button")
game.wait_for_server()
slow_answers(0)
key = sends()[#sends()].key
ask_for_coins(50)
game.wait_for_server()
local resent = last_sends(2)
expect.equal(resent[1], "insentive_add.js " .. key, "the request given up")
assert(resent[2] ~= resent[1], "the new request has a key of its own")
expect.equal(game.account().coins, 550, "the coins after the next request")
expect.equal(store("outbox"), "[]")

assert(not host_log():find(store("save_user_id"), 1, true), "the log holds the login id")
