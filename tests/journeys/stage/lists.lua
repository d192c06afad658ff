-- What the lists offer: stage types and events by the calendar, stages by progress, and the stories to replay.
local expect, game, stage = require("expect"), require("game"), require("stage")

local DAY = 24 * 60 * 60

local function go_back()
  tap_when_ready("return_button")
  wait(0.5)
end

stage.skip_stories()
set_store("story_55", false)
for id = 73, 82 do set_store("story_" .. id, false) end
game.log_in()
for spot, enemies in pairs { [3] = { 8 }, [7] = { 17 } } do stage.set_beaten(spot // 4, spot, enemies) end
stage.set_beaten(3, 12, { 27, 28, 29 })
restart()
game.log_in()

-- A banner at home opens its page once: one step back is the list of types.
tap_when_ready({ picture = "home_banner_story.png" })
wait(0.5)
expect.text("header/page_title/title", "ストーリー")
go_back()
expect.text("header/page_title/title", "ヲタ活")
expect.equal(count("list/line"), 3)
shot("stage_types")
tap({ picture = "banner_mode_0.png" })
wait(0.6)
expect.text({ path = "line/button/text", index = 1 }, "決戦！大ヲタ祭")
expect.equal({ count("line/button/next"), count("line/button/clear") }, { 1, 2 })
shot("stages")

-- Only what was seen can be replayed, and a replay may be skipped.
tap("story_button")
wait(0.8)
expect.equal(count("list_head/list/line"), 2)
game.choose("電気街のざわめき")
wait(1.4)
expect.equal(count("list_head/list/line"), 9)
shot("replay")
tap({ path = "list_head/list/line/button", index = 2 })
wait_for("popup/story")
tap_when_ready("story/menu/main/skip_button")
wait_gone("popup/story")
expect.equal(count("list_head/list/line"), 9)
go_back()
expect.equal(count("list_head/list/line"), 2)
go_back()
expect.hidden("popup/あらすじ")

for id = 0, 2 do
  stage.open_stage(id)
  wait(0.5)
  shot("map_" .. id)
  go_back()
end
go_back()

-- It is Saturday. An event whose enemies are all beaten is marked, and can be played again.
tap_when_ready({ picture = "banner_mode_2.png" })
wait(0.6)
expect.hidden("story_button")
expect.equal({ count("list/line"), count("line/button/clear") }, { 2, 1 })
shot("events")
stage.open_event(3)
expect.text("status_frame/percent", "100%")
expect.visible("対戦確認/menu/clear")
shot("event_sortie")
stage.close_sortie()
go_back()

set_clock(now() + 2 * DAY)
tap_when_ready({ picture = "banner_mode_2.png" })
wait(0.6)
expect.visible({ picture = "banner_event_3.png" })
expect.hidden({ picture = "banner_event_4.png" })

-- A type outside its dates is left out, and the rest go by their sort numbers.
change_master([[
  UPDATE stage_type SET end_day_time = '2021/01/01 0:00:00' WHERE id = '1';
  UPDATE stage_type SET sort_number = '5' WHERE id = '2';
]])
restart()
game.log_in()
stage.open_type(0)
expect.text("header/page_title/title", "イベント")
go_back()
expect.equal(count("list/line"), 2)
