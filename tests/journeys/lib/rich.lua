-- An account that has everything, so that every screen has something to show.
local collection, game, stage = require("collection"), require("game"), require("stage")
local training = require("training")

local rich = {}

local LAST_DECK, DECK_SIZE = 8, 5

local function numbers(list)
  local found = {}
  for number in tostring(list):gmatch("%d+") do found[#found + 1] = tonumber(number) end
  return found
end

local function beat_everyone()
  for _, row in ipairs(master_query("SELECT id, spot_id FROM stage")) do
    for _, spot in ipairs(numbers(row.spot_id)) do
      local enemies = master_query(("SELECT spot_enemy_id FROM spot WHERE id = '%d'"):format(spot))[1].spot_enemy_id
      stage.set_beaten(tonumber(row.id), spot, numbers(enemies))
    end
  end
end

-- A deck holds one character of each type.
local function fill_decks()
  local types = {}
  for _, row in ipairs(master_query("SELECT id, type FROM chara")) do types[tonumber(row.id)] = row.type end
  local charas = server_query("SELECT object_id, master_id FROM charas ORDER BY id")
  for deck = 1, LAST_DECK do
    local taken, slot = {}, 0
    while slot < DECK_SIZE do
      local chara = charas[math.random(#charas)]
      if not taken[types[chara.master_id]] then
        taken[types[chara.master_id]] = true
        set_store(("deck_%d_%d"):format(deck, slot), chara.object_id)
        slot = slot + 1
      end
    end
  end
end

-- Two friends, a request from and one to another player, and a blocked player, all found by the monkey's "たろう".
local function add_other_players()
  local me = game.account().id
  for index, ties in ipairs { "0, 1, 0", "0, 1, 1", "0, 0, 1", "0, 0, 0", "1, 0, 0" } do
    server_query(("INSERT INTO accounts (name, energy_time) VALUES ('たろう%d', 0)"):format(index))
    server_query(("INSERT INTO friends VALUES (%d, %d, %s)"):format(me, me + index, ties))
  end
end

function rich.log_in()
  game.log_in()
  server_script("chara_all_add.js", { max_id = #master_query("SELECT id FROM chara") })
  for _ = 1, 3 do server_script("goods_all_add.js", { max_id = #master_query("SELECT id FROM goods") }) end
  game.set_account { coins = 9000000, free_stones = 900000, level = 60, energy = 70 }
  server_query("UPDATE charas SET level = 15, ability_levels = '14,0,0,0,0,0' WHERE master_id BETWEEN 0 AND 13")
  server_query("UPDATE charas SET level = 20, ability_levels = '19,0,0,0,0,0' WHERE master_id BETWEEN 14 AND 22")
  add_other_players()
  beat_everyone()
  fill_decks()
  stage.skip_stories()
  collection.set_deck(0, { 0, 33, 34, 35, 36 })
  for master_id = 0, 9 do training.set_params(training.state(master_id), 500) end
  restart()
  game.log_in()
end

return rich
