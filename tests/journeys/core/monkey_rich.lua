-- Random input on an account that has everything, so that every screen has something to break.
local collection, game, stage = require("collection"), require("game"), require("stage")
local training, wander = require("training"), require("wander")

game.log_in()
server_script("chara_all_add.js", { max_id = #master_query("SELECT id FROM chara") })
for _ = 1, 3 do server_script("goods_all_add.js", { max_id = #master_query("SELECT id FROM goods") }) end
game.set_account { coins = 9000000, free_stones = 900000, level = 60, energy = 70 }
server_query("UPDATE charas SET level = 15, ability_levels = '14,0,0,0,0,0' WHERE master_id BETWEEN 0 AND 13")
server_query("UPDATE charas SET level = 20, ability_levels = '19,0,0,0,0,0' WHERE master_id BETWEEN 14 AND 22")
for spot = 0, 6 do
  local teams = master_query("SELECT spot_enemy_id FROM spot WHERE id = '" .. spot .. "'")[1].spot_enemy_id
  for team in teams:gmatch("%d+") do stage.set_beaten(spot // 4, spot, { tonumber(team) }) end
end
collection.set_deck(0, { 0, 33, 34, 35, 36 })
for master_id = 0, 9 do training.set_params(training.state(master_id), 500) end
restart()
game.log_in()

wander.roam(wander.inputs())
