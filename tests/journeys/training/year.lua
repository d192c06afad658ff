-- Several characters train through a whole year in fast mode, meeting whatever events the seed brings.
local expect, game, training = require("expect"), require("game"), require("training")

local YEAR, REST_SECONDS = 48, 600

game.log_in_with { charas = { 10 } }

for index, master_id in ipairs { 0, 7, 9, 10 } do
  local state = training.state(master_id)
  training.open(master_id)
  if not store("traning_fast") then tap("fast_button") end
  for turn = 1, YEAR do
    local choice = (turn + index) % 2 + 1
    if (state.energy or 10) < 2 then
      set_clock(now() + REST_SECONDS)
      training.rest(choice)
    else
      training.train((turn + index) % 6, choice)
    end
    expect.equal(state.turn, turn, "the turn")
  end
  expect.equal({ text("turn_month"), text("turn_week") }, { "1", "1" })
  training.leave()
end
