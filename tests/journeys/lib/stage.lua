-- The way from the footer to a stage battle. Stages, spots and enemy teams go by their master ids.
local game, story = require("game"), require("story")

local stage = {}

stage.STORY, stage.VERSUS, stage.EVENTS = 0, 1, 2

local FIRST_STORY, LAST_STORY = 53, 86

local function master(name, id)
  return master_query(("SELECT * FROM %s WHERE id = '%d'"):format(name, id))[1]
end

local function read_any_story()
  wait(0.4)
  if story.is_open() then story.read() end
end

-- Marks the stories of all stages as seen, so that none plays.
function stage.skip_stories()
  for id = FIRST_STORY, LAST_STORY do set_store("story_" .. id, true) end
end

-- Records wins over these enemy teams behind the game's back, which learns of them at the next log-in.
function stage.set_beaten(stage_id, spot, enemies)
  for _, enemy in ipairs(enemies) do
    server_query(("INSERT INTO stages (owner, stage, spot, enemy) VALUES (%d, %d, %d, %d)")
      :format(game.account().id, stage_id, spot, enemy))
  end
end

-- Puts the player's first five characters into the first deck, from the next log-in on.
function stage.fill_deck()
  local sql = "SELECT object_id FROM charas WHERE owner = %d ORDER BY id LIMIT 5"
  for slot, chara in ipairs(server_query(sql:format(game.account().id))) do
    set_store("deck_0_" .. slot - 1, chara.object_id)
  end
end

-- From any other mode of the footer.
function stage.open_type(position)
  tap_when_ready("footer/menu_1")
  tap_when_ready({ picture = ("banner_mode_%d.png"):format(position) })
  read_any_story()
end

function stage.open_stage(id)
  game.choose(master("stage", id).name)
  read_any_story()
  wait_for("map/bg")
end

function stage.open_event(id)
  tap_when_ready({ picture = master("stage", id).img })
  read_any_story()
  wait_for("status_frame")
end

function stage.open_spot(id)
  tap_when_ready("map/stage/spot_" .. id)
  read_any_story()
  wait_for("status_frame")
end

-- Leads to the confirmation, or to a refusal.
function stage.choose_enemy(id)
  tap_when_ready(("enemy_%d/bg/all_button"):format(id))
  read_any_story()
end

function stage.start_battle(enemy)
  stage.choose_enemy(enemy)
  game.choose("対戦する")
  wait_for("popup/スポット")
end

function stage.close_sortie()
  tap_when_ready("対戦確認/menu/close_button")
  wait_gone("status_frame")
end

return stage
