-- The window's shape picks the design width. Title, walls and the backing of dialogs follow it.
local expect, game = require("expect"), require("game")

local FRAMES = {
  { size = { 720, 1280 }, width = 640 },
  { size = { 768, 1024 }, width = 640 },
  { size = { 1000, 1300 }, width = 854 },
}

game.skip_tutorials()
for _, frame in ipairs(FRAMES) do
  set_size(table.unpack(frame.size))
  restart()
  wait_for("data_delete")
  expect.equal(node("title/menu").width, frame.width, "the title's width")
  expect.equal(center("title/menu/start"), frame.width / 2, "the title's middle")
  expect.hidden("left_wall")

  local sent = #requests()
  tap_when_ready("data_delete")
  wait(0.5)
  tap_at(5, 600)
  wait(0.5)
  expect.equal(#requests(), sent, "the requests after a tap beside a dialog")
  game.choose("キャンセル")

  game.log_in()
  expect.equal(center("MainScene/header/bar"), frame.width / 2, "the header's middle")
  expect.equal(visible("left_wall"), frame.width == 854, "whether the walls show")
  shot("logged_in_" .. frame.size[1])
end
