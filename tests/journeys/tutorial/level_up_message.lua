-- A step's messages show their arrow as soon as the last line is written, with no tap: here those of the training
-- lesson's level-up, which the lesson's closing story leaves on the screen. One tap then ends them.
local expect, training, tutorial = require("expect"), require("training"), require("tutorial")

local LAST_LINE = "HPが54上がった。"
local LINES = { path = "description", within = "message/list" }

local function last_line()
  local written = visible("traning_footer/message") and count(LINES) or 0
  return written > 0 and text { path = LINES.path, within = LINES.within, index = written }
end

tutorial.play()
tutorial.play_training()
wait_until(function()
  if last_line() == LAST_LINE then return true end
  tap_when_ready("tap_head/tap")
  wait(1)
end, "the level-up's last line")
wait(1)
expect.visible("message/page")
shot("level_up_message")

tap("tap_head/tap")
wait_until(function() return training.panel() == "powerup" end, "the power-up panel", 3)
