-- A player who works through the main story by touches alone, and trains the team after every loss.
local battle, gacha, game = require("battle"), require("gacha"), require("game")
local stage, story, team = require("stage"), require("story"), require("team")
local training, tutorial = require("training"), require("tutorial")

local campaign = {}

local TURNS_AFTER_A_LOSS, MOST_LOSSES_IN_A_ROW = 8, 12
local HOME = "footer/menu_0"

--- Every battle so far: { enemy, won, turns }.
campaign.battles = {}

-- The news and the day's bonuses.
local function close_notice()
  for _, button in ipairs { { text = "取得する" }, { text = "閉じる" }, "menu/close_button" } do
    if can_tap(button) then
      tap(button)
      return true
    end
  end
end

-- Through whatever follows a battle: stories, the news of the next spot, the sortie screen.
local function go_home()
  local calm = 0
  wait_until(function()
    calm = calm + 1
    if story.is_open() then
      story.step()
      calm = 0
    elseif visible("main/board/name") then
      tap_when_ready("decide_button")
      calm = 0
    elseif can_tap("対戦確認/menu/close_button") then
      stage.close_sortie()
    end
    wait(0.2)
    return calm > 5 and can_tap(HOME)
  end, "the footer", 300)
  tap(HOME)
  wait(1)
  while close_notice() do wait(1) end
end

local function receive_presents()
  tap_when_ready("present_button")
  tap_when_ready("all_get_button")
  game.choose("閉じる")
  tap_when_ready("close_button")
end

local function draw_with_all_stones()
  local price = tonumber(team.master("gacha", 0).price)
  tap_when_ready("footer/menu_4")
  while game.account().free_stones >= price do gacha.draw("normal_button") end
  tap_when_ready(HOME)
end

--- From an empty profile through both tutorials, the presents and the draws that they pay for.
function campaign.begin()
  tutorial.play()
  tutorial.play_training()
  training.finish()
  training.leave()
  go_home()
  receive_presents()
  draw_with_all_stones()
end

local function double_the_speed()
  battle.wait_turn()
  tap_when_ready("menu/menu_button")
  tap_when_ready("baisoku/button")
  tap_when_ready("menu/close_button")
end

local function fight(stage_id, spot, enemy)
  local foes = team.master("spot_enemy", enemy)
  team.field(tonumber(foes.num_max))
  team.pause_until(function() return tonumber(text("header/energy")) >= tonumber(foes.cost) end, "energy")
  stage.open_type(stage.STORY)
  stage.open_stage(stage_id)
  stage.open_spot(spot)
  stage.start_battle(enemy)
  if not store("baisoku_battle") then double_the_speed() end
  local won = battle.play()
  table.insert(campaign.battles, { enemy = enemy, won = won, turns = battle.state().turn + 1 })
  battle.tap_outcome()
  battle.leave_result()
  go_home()
  return won
end

local function beat(stage_id, spot, enemy)
  for _ = 1, MOST_LOSSES_IN_A_ROW do
    if fight(stage_id, spot, enemy) then return end
    team.strengthen(TURNS_AFTER_A_LOSS)
  end
  error(team.master("spot_enemy", enemy).name .. " is too strong, however the team trains")
end

--- Beats every team of the stage. Returns the stage that this opens, or nil after the last.
function campaign.clear_stage(id)
  local row = team.master("stage", id)
  for _, spot in ipairs(team.numbers(row.spot_id)) do
    for _, enemy in ipairs(team.numbers(team.master("spot", spot).spot_enemy_id)) do beat(id, spot, enemy) end
  end
  local following = tonumber(row.next_open)
  return following >= 0 and following or nil
end

return campaign
