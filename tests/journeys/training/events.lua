-- How events are settled at the end of a step: in which order, with what rewards, and when the turn moves.
local expect, game, training = require("expect"), require("game"), require("training")

-- Events 0 and 1 ask for 10 more power, 2 for much intel; none starts by itself until `percent` is set.
training.with_events [[
  INSERT INTO traning_event(id, name, param_0, param_1, e_d, intel, result_desc) VALUES
    (0, '力だめし', 0, 10, '', 7, '自信がついた。'), (1, '荷物運び', 0, 10, '0,6', 0, ''), (2, '検定', 1, 999, '', 0, '');
  UPDATE traning_event SET percent = 100, month = '2', week = '1', turn = 1 WHERE id = 2]]
game.log_in()
local hero = training.state(0)

local goods = require("goods").owned

-- Two cleared at once are told one after the other, the later first, and the turn waits for both.
hero.event_0, hero.event_1 = -1, 3
training.open(0)
training.choose(0)
local film = training.film("event_result")
local messages = training.finish(nil, function()
  if visible { path = "traning_header/description", text = "イベントリザルト" } then film() end
  if visible("traning_footer/message") then expect.equal(hero.turn, nil, "the turn") end
end)
expect.contains(messages,
  "荷物運びをクリアした。\nラムネ菓子を入手した。\n缶コーヒーを入手した。\n力だめしをクリアした。\n自信がついた。\n知識が7上がった。")
expect.equal({ hero.turn, hero.event_0, hero.event_1, hero.intel, goods() }, { 1, -2, -2, 7, { 0, 6 } })
expect.equal({ #requests("out_result.js"), training.panel() }, { 1, "traning" })

-- A reward whose report is given up is not applied, but the training's turn still ends.
hero.event_1 = -1
training.choose(0)
replace_next_answer { status = 3 }
messages = training.finish(nil, function()
  if can_tap { text = "キャンセル" } then tap { text = "キャンセル" } end
end)
expect.equal(messages:find("入手"), nil, "a line about goods")
expect.equal({ hero.turn, hero.power, goods(), training.panel() }, { 2, 20, { 0, 6 }, "traning" })

-- An event starts with the new turn, and fails at the end of the step taken in the turn when it falls due.
training.train(2)
training.train(2)
expect.equal({ hero.turn, hero.event_2 }, { 4, 5 })
expect.equal(training.train(2):find("検定"), nil, "news of the event before its deadline")
expect.contains(training.rest(), "検定に失敗した。")
expect.equal({ hero.turn, hero.event_2, training.panel() }, { 6, -2, "main" })
