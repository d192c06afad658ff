-- Every menu plays in its room at every level band, and costs and gives what its row says.
local expect, game, training = require("expect"), require("game"), require("training")

-- Between them these characters have every menu: the hero all six of his, the others their last.
local SLOTS = { [0] = { 0, 1, 2, 3, 4, 5 }, [6] = { 5 }, [7] = { 5 }, [8] = { 5 }, [9] = { 5 }, [10] = { 5 } }
local BANDS = { [0] = 0, 6, 12, 24 }

training.without_events()
game.log_in_with { charas = { 10 } }

local function menu_row(master_id, slot)
  local menus = master_query("SELECT traning_menu FROM chara WHERE id = " .. master_id)[1].traning_menu
  local ids = {}
  for id in menus:gmatch("%d+") do ids[#ids + 1] = id end
  return master_query("SELECT * FROM traning WHERE id = " .. ids[slot + 1])[1]
end

local function play(master_id, slot, band)
  local row, state = menu_row(master_id, slot), training.state(master_id)
  local name = ("menu_%02d_%d_"):format(row.id, band)
  local energy = state.energy or 10
  training.choose(slot)
  wait(0.8)
  expect.text("traning_header/description", ("%s Lv.%d"):format(row.name, BANDS[band] + 1))
  expect.equal(picture("icon_head/icon"), ("traning/traning_%03d_%d.png"):format(row.id, band))
  shot(name .. "0")
  training.push()
  for moment = 1, 3 do
    wait(0.6)
    shot(name .. moment)
  end
  if tonumber(row.id) == 11 then
    for partner = 0, 2 do expect.equal(visible("pos_enemy/chara_" .. partner), partner < band, "a partner") end
  end
  training.finish()
  expect.equal(state.energy, energy - tonumber(row.cost), "the energy")
end

for band = 0, 3 do
  server_query(("UPDATE charas SET menu_levels = '%s'"):format((BANDS[band] .. ","):rep(6):sub(1, -2)))
  for master_id in pairs(SLOTS) do training.state(master_id).energy = 10 end
  restart()
  game.log_in()
  for _, master_id in ipairs { 0, 6, 7, 8, 9, 10 } do
    training.open(master_id)
    for _, slot in ipairs(SLOTS[master_id]) do play(master_id, slot, band) end
    training.leave()
  end
end
