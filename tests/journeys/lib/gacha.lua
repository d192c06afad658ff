-- Drawing, and tapping through a reveal.
local game = require("game")

local gacha = {}

--- Opens the capsule and goes through every character shown. Returns their names.
function gacha.reveal(shot_prefix)
  wait_until(function() return visible("gacha/player") and node("gacha/player").shows:find("_touch") end, "the capsule")
  tap("gacha_button")
  local names = {}
  while visible("popup/gacha") and not visible("gacha/menu/main") do
    wait_for("result/all_button")
    wait(0.6)
    names[#names + 1] = text("result/name")
    if shot_prefix then shot(shot_prefix .. #names) end
    tap("result/all_button")
    wait_frames(2)
  end
  if visible("popup/gacha") then
    if shot_prefix then shot(shot_prefix .. "grid") end
    tap_when_ready("gacha/menu/main/return_button")
  end
  return names
end

--- On the draw screen; `button` is "normal_button" or "ten_button".
function gacha.draw(button, shot_prefix)
  tap_when_ready(button)
  game.choose("ガチャを引く")
  return gacha.reveal(shot_prefix)
end

return gacha
