-- What a figure says. The game sets this layout down at 1/1.8 of its width beside the speaker, so the bubble lies that
-- far to the left of it, and widens "bg" to hold the text.
local ui = require "ui"

local WIDTH = 180
local X, Y = -WIDTH / 1.8, 26

ui.layout("Comment.csb", ui.root {
  size = { WIDTH, 80 },
  ui.panel { "bg", style = "white", size = { 96, 62 }, at = { X, Y } },
  ui.sprite { "tail", picture = "ui/tail.png", size = { 40, 26 }, at = { X, Y - 38 } },
  ui.text { "text", size = 24, at = { X, Y } },
  ui.sprite { "icon", size = 46, at = { X, Y }, visible = false },
})
