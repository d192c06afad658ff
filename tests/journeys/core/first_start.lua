-- A new device downloads and signs up; later starts log in to the same account; the re-fetch downloads again.
local expect, game = require("expect"), require("game")

local function downloads()
  return select(2, host_log():gsub("asset status 8", ""))
end

local function scripts()
  local names = {}
  for index, request in ipairs(requests()) do names[index] = request.script end
  return names
end

wait(0.5)
expect.equal(sounds(), { "title.mp3" }, "the sound at the start")
expect.hidden("data_delete")
tap("title/menu/start")
wait_for("data_delete")
expect.equal(scripts(), {}, "what a tap during the opening sends")
shot("title")
quit()

game.log_in()
expect.equal(scripts(), { "signup.js" })
expect.equal(downloads(), 1, "the number of downloads")
expect.text("MainScene/header/ticket", "300")
expect.text("MainScene/header/energy", "15")
local login_id, hero = store("save_user_id"), store("deck_0_0")
assert(hero ~= "" and store("deck_0_1") == "", "the first deck holds the hero alone")

game.set_account { coins = 4321 }
restart()
game.log_in()
expect.equal(scripts(), { "signup.js", "login.js" })
expect.equal(downloads(), 1, "the number of downloads")
expect.text("MainScene/header/coin", "4321")
expect.equal(store("deck_0_0"), hero)

for _, answer in ipairs { { "キャンセル", 1 }, { "再取得する", 2 } } do
  restart()
  tap_when_ready("data_delete")
  game.choose(answer[1])
  game.log_in()
  expect.equal(downloads(), answer[2], "the number of downloads after " .. answer[1])
end
expect.equal(store("save_user_id"), login_id)
