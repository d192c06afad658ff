-- Fifteen presents come ten at a time; expired ones and other players' never show.
local collection, expect, game, goods = require("collection"), require("expect"), require("game"), require("goods")

local function listed()
  return count { path = "line", within = "popup" }
end

local function receive()
  tap_when_ready("all_get_button")
  wait_for { contains = "プレゼントを受け取りました。" }
  game.choose("閉じる")
  wait_frames(2)
end

game.log_in()
tap_when_ready("present_button")
wait(0.5)
shot("presents")

local rows = {}
local function present(kind, value, num, list, ends)
  rows[#rows + 1] = ("(%d, '%s', %d, %d, %d, %d, 'おわびの品')"):format(#rows, ends or "2037/01/01 0:00:00", list or -1,
    kind, value, num)
end
present(3, 0, 30)
present(0, 20, 1)
present(1, 12, 3)
present(2, 0, 9000, -1, "2020/01/01 0:00:00")
present(2, 0, 9000, 0)
present(2, 0, 500, 1)
for _ = 1, 11 do present(2, 0, 10) end
change_master(([[
  DELETE FROM present_box; INSERT INTO present_box VALUES %s;
  DELETE FROM present_user_list; INSERT INTO present_user_list VALUES (0, '1,2'), (1, '1,%s')
]]):format(table.concat(rows, ","), game.account().object_id))
restart()
game.log_in()
expect.text("present_button/badge/num", "15")

tap_when_ready("present_button")
wait(0.5)
expect.equal(listed(), 10)
expect.visible { text = "萌石 x 30" }
receive()
expect.equal({ game.account().coins, game.account().free_stones, game.account().present_id }, { 560, 330, 11 })
expect.equal({ goods.owned(), #collection.owned(20) }, { { 12 }, 1 })
expect.equal(listed(), 5)

receive()
expect.equal({ game.account().coins, listed() }, { 610, 0 })
-- With nothing left to receive the button is grey, and a tap on it does nothing.
expect.equal({ can_tap("all_get_button"), node("all_get_button").color }, { false, 0xa6a6a6 })
tap_at(center("all_get_button"))
wait(0.5)
expect.equal(#requests("insentive_add.js"), 2)
shot("presents_empty")
tap("close_button")
wait_frames(2)
expect.hidden("present_button/badge")
