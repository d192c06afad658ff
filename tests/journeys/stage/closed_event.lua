-- The event list does not refresh itself, so it can still offer an event that has closed since it was opened; the
-- server then refuses the battle by its own clock, and nothing is spent.
local battle, expect, game, stage = require("battle"), require("expect"), require("game"), require("stage")

local WEEKEND_EVENT, ITS_FIRST_ENEMY = 4, 30
local DAY = 24 * 60 * 60

stage.skip_stories()
game.log_in()
stage.fill_deck()
restart()
game.log_in()

-- It is Saturday.
stage.open_type(2)
wait(0.6)
set_clock(now() + 2 * DAY)
stage.open_event(WEEKEND_EVENT)
local energy = game.account().energy
stage.choose_enemy(ITS_FIRST_ENEMY)
game.choose("対戦する")
wait_for({ text = "開催期間外です。" })
shot("refused")
game.choose("キャンセル")
wait(0.5)
assert(not battle.state())
expect.equal(game.account().energy, energy)
expect.equal(requests("stage_start.js")[1].param.stage, WEEKEND_EVENT)
-- The server reads the event's days on this calendar, nine hours ahead of UTC.
expect.equal(requests("stage_start.js")[1].param.utc_offset, 9 * 60 * 60)
