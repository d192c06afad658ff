-- Every line of a step's messages that waits for a tap shows its arrow once it is written, and the last line shows
-- it with no tap: here those of the training lesson's level-up, which the lesson's closing story leaves on the
-- screen. One tap then ends them.
local expect, training, tutorial = require("expect"), require("training"), require("tutorial")

local LAST_LINE = "HPが54上がった。"
local LINES = { path = "description", within = "message/list" }

local function written()
  return visible("traning_footer/message") and count(LINES) or 0
end

local function last_line()
  local lines = written()
  return lines > 0 and text { path = LINES.path, within = LINES.within, index = lines }
end

tutorial.play()
tutorial.play_training()
-- The first line starts as the lesson's story ends; each written line then waits for its tap under the arrow.
local waited = 0
wait_until(function()
  if last_line() == LAST_LINE then return true end
  if written() == 0 then
    tap_when_ready("tap_head/tap")
    return false
  end
  wait(1)
  if last_line() == LAST_LINE then return true end
  assert(visible("message/page"), ("no arrow under 「%s」, which waits for a tap"):format(last_line()))
  if waited == 0 then shot("line_waiting") end
  waited = waited + 1
  tap("tap_head/tap")
  wait_frames(1)
  expect.hidden("message/page")
  return false
end, "the level-up's last line")
assert(waited >= 2, "the level-up wrote a single line")
wait(1)
expect.visible("message/page")
shot("level_up_message")

tap("tap_head/tap")
wait_until(function() return training.panel() == "powerup" end, "the power-up panel", 3)
