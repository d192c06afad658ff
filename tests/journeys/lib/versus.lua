-- Steps of battles between players. Those that wait for the other player do so in real time, so a slow machine
-- only makes them slower.
local battle, expect, game, rival = require("battle"), require("expect"), require("game"), require("rival")

local versus = {}

versus.NAME, versus.RIVAL_NAME = "アキ", "ミナト"

local LINES = { rank = 0, free = 1, friend = 2 }
local PATIENCE_SECONDS = 300

-- While `is_idle()`, frames take their real time.
local function await(done, what, is_idle)
  local deadline = os.time() + PATIENCE_SECONDS
  while not done() do
    assert(os.time() < deadline, "waited in vain for " .. what)
    real_time(not is_idle or is_idle())
    wait_frames(1)
  end
  real_time(false)
end

function versus.await(target)
  await(function() return visible(target) end, "the other player")
end

-- Logs in under that name, with all five starters in the deck.
function versus.log_in(name)
  set_store("baisoku_battle", true)
  game.log_in()
  local user = { name = name, comment = "よろしくね！" }
  fixture("send_script", { script = "user_name_update.js", param = user })
  fixture("send_script", { script = "user_comment_update.js", param = user })
  game.wait_for_server()
  fixture("fill_deck")
end

-- Two players, and no computer to stand in for one who is slow to join.
function versus.log_in_both()
  change_master("UPDATE game SET player_enemy = 0; UPDATE pvp_rank_rule SET enemy_user = 0")
  rival.start()
  rival.order("versus.log_in", versus.RIVAL_NAME)
  versus.log_in(versus.NAME)
  rival.answer()
end

function versus.open_menu()
  tap_when_ready("footer/menu_0")
  tap_when_ready("footer/menu_1")
  tap_when_ready({ picture = "banner_mode_1.png" })
end

function versus.open_lobby(kind)
  versus.open_menu()
  tap_when_ready({ picture = ("banner_pvp_%d.png"):format(LINES[kind]) })
  wait_for("main/return_button")
end

-- From a lobby, or from the pre-battle popup that stays open after a battle, to the wait for an opponent.
function versus.ask_for_match()
  if not visible("up_deck/deck_list") then
    tap_when_ready(visible("main/battle_button") and "main/battle_button" or "friend/list/line/button_1")
    wait_for("up_deck/deck_list")
  end
  tap_when_ready("popup/num_0/button_0")
  await(function() return visible({ text = "マッチ中" }) or battle.state() end, "a room")
end

-- Against the computer, which stands in when nobody comes.
function versus.start_against_computer()
  versus.ask_for_match()
  wait_until(battle.state, "the computer", 10)
  battle.wait_turn()
end

-- The friend lobby's refresh brings a new record from the server. Ends in the rank lobby.
function versus.refresh_record()
  versus.open_lobby("friend")
  tap_when_ready("main/update_button")
  game.wait_for_server()
  versus.open_lobby("rank")
end

function versus.log_in_again()
  restart()
  game.log_in()
  versus.open_lobby("rank")
end

function versus.await_battle()
  await(battle.state, "the battle")
end

function versus.join()
  versus.ask_for_match()
  versus.await_battle()
end

-- This player asks first, and so is the host and moves first.
function versus.meet()
  versus.ask_for_match()
  -- The teams are exchanged only while the frames of both games run.
  rival.order("versus.join")
  versus.await_battle()
  rival.answer()
end

-- What the dialog on top says, as "title: message"; nil when none is open.
function versus.dialog()
  for _, parts in ipairs({ { "popup/title", "popup/description" }, { "alert/panel/title", "alert/panel/message" } }) do
    if visible(parts[2]) then return ("%s: %s"):format(text(parts[1]), text(parts[2])) end
  end
end

-- Until the player may act or the battle is over. Returns the state. A battle taken away before its end fails the
-- step, with the words of the dialog that took it.
function versus.await_turn()
  wait_frames(2)
  await(function()
    local state = battle.state()
    if not state then error("the battle was taken away by the dialog " .. (versus.dialog() or "(none)")) end
    return state.over or battle.is_my_turn()
  end, "the player's turn", function() return visible("pvp/enemy") end)
  return battle.state()
end

function versus.await_result()
  await(function() return not battle.state() end, "the result screen")
  wait(0.5)
end

-- Taps the outcome, which gives way only once the room has ended.
function versus.tap_outcome()
  wait_for(battle.OUTCOME)
  await(function()
    if can_tap(battle.OUTCOME) then tap(battle.OUTCOME) end
    return not battle.state()
  end, "the end of the room")
  wait(0.5)
end

-- Plays to the result screen, and returns the last state. A player who `passes` only ends turns.
function versus.play(passes)
  local state = versus.await_turn()
  while not state.over do
    if passes then battle.end_turn() else battle.move() end
    state = versus.await_turn()
  end
  versus.tap_outcome()
  return state
end

function versus.leave_result(info)
  expect.text("bg_info/info", info)
  battle.leave_result()
  wait_for("up_deck/deck_list")
  expect.visible("footer/menu_0")
end

function versus.close_popup()
  tap_when_ready("menu/close_button")
end

function versus.surrender()
  battle.surrender()
  versus.tap_outcome()
end

-- The dialog that ends a match early.
function versus.acknowledge(message)
  versus.await({ text = message })
  wait(0.5)
  shot("match_ended")
  game.choose("メニューに戻る")
  versus.await_result()
end

-- Both go through a whole match, the quickest way: the rival surrenders.
function versus.short_match()
  versus.meet()
  rival.order("versus.surrender")
  versus.acknowledge("対戦相手が降参しました。")
  rival.answer()
  versus.leave_result(versus.RIVAL_NAME .. "に勝利した!")
  rival.call("versus.leave_result", versus.NAME .. "に敗北した。")
end

-- The friend lobby's tabs are "friend", "agree", "search" and "block".
function versus.open_tab(tab)
  tap_when_ready(("tab/%s_button"):format(tab))
end

-- The names on a tab, after a refresh.
function versus.names_on(tab)
  tap_when_ready("main/update_button")
  game.wait_for_server()
  versus.open_tab(tab)
  local names = {}
  for index = 1, count("line/name") do names[index] = text({ path = "line/name", index = index }) end
  return names
end

function versus.search(name)
  versus.open_tab("search")
  tap_when_ready("search/input")
  type_text(name)
  tap("search/search_button")
  game.wait_for_server()
end

-- A line's button, and then the same words in the question.
function versus.confirm(words)
  tap_when_ready({ text = words, within = "line" })
  tap_when_ready({ text = words, within = "num_1" })
  game.wait_for_server()
end

-- Leaves both in the friend lobby, on the tab of their friends.
function versus.befriend()
  rival.both("versus.open_lobby", "friend")
  versus.search(versus.RIVAL_NAME)
  versus.confirm("フレンド申請")
  expect.equal(rival.call("versus.names_on", "agree"), { versus.NAME })
  rival.call("shot", "request_received")
  rival.call("versus.confirm", "フレンド承認")
  expect.equal({ rival.both("versus.names_on", "friend") }, { { versus.RIVAL_NAME }, { versus.NAME } })
end

return versus
