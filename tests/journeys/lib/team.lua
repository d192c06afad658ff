-- How a sensible player builds a team: whom to field, and how to train and evolve them. It reads the records and the
-- master data to decide, and acts by touches alone.
local collection, game, training = require("collection"), require("game"), require("training")

local team = {}

--- What the player has done so far. `waited` is the time away from the game, in seconds.
team.tally = { turns = 0, evolutions = 0, waited = 0 }

local DECK_SIZE, BASIC_MENUS = 5, 5

function team.master(name, id)
  return master_query(("SELECT * FROM %s WHERE id = '%d'"):format(name, id))[1]
end

function team.numbers(list)
  local numbers = {}
  for number in tostring(list):gmatch("%d+") do numbers[#numbers + 1] = tonumber(number) end
  return numbers
end

--- Puts the game aside for a minute at a time.
function team.pause_until(is_ready, what)
  wait_until(function()
    if is_ready() then return true end
    set_clock(now() + 60)
    team.tally.waited = team.tally.waited + 60
    wait(0.1)
  end, what)
end

local function described(chara)
  chara.kind = team.master("chara", chara.master_id)
  chara.cap = tonumber(team.master("game", 0)["max_lv_" .. chara.kind.rare])
  return chara
end

local function reloaded(chara)
  return described(server_query("SELECT * FROM charas WHERE id = " .. chara.id)[1])
end

--- The characters in the first deck, in its order.
function team.members()
  local members = {}
  for slot = 0, DECK_SIZE - 1 do
    local row = server_query(("SELECT * FROM charas WHERE object_id = '%s'"):format(store("deck_0_" .. slot)))[1]
    members[#members + 1] = row and described(row)
  end
  return members
end

-- The hero stays; of the others, the rarest of each type, and among equals the one trained most.
local function favourites(size)
  local owned = server_query("SELECT * FROM charas ORDER BY id")
  local hero = owned[1]
  for _, chara in ipairs(owned) do
    described(chara).worth = chara == hero and math.huge or chara.kind.rare * 100 + chara.level - chara.id / 1000
  end
  table.sort(owned, function(a, b) return a.worth > b.worth end)

  local chosen, types = {}, {}
  for _, chara in ipairs(owned) do
    if #chosen < size and not types[chara.kind.type] then
      chosen[#chosen + 1], types[chara.kind.type] = chara, true
    end
  end
  return chosen
end

-- The cells of one kind are in the order in which the characters came.
local function tap_cell(chara)
  for nth, twin in ipairs(collection.owned(chara.master_id)) do
    if twin.id == chara.id then
      wait(0.5)
      scroll_to(collection.cell(chara.master_id, nth))
      tap_when_ready(collection.cell(chara.master_id, nth))
    end
  end
end

local function holds(charas, wanted)
  for _, chara in ipairs(charas) do
    if chara.id == wanted.id then return true end
  end
  return false
end

--- Makes the first deck the best `size` characters.
function team.field(size)
  local wanted, members = favourites(size), team.members()
  local missing = {}
  for _, chara in ipairs(wanted) do
    if not holds(members, chara) then missing[#missing + 1] = chara end
  end
  if #missing == 0 and #members == #wanted then return end

  collection.open("deck")
  for slot = #members, 1, -1 do
    if not holds(wanted, members[slot]) then
      tap_when_ready("deck_0/bg/button_" .. slot - 1)
      game.choose("外す")
      wait(0.3)
    end
  end
  for _, chara in ipairs(missing) do
    tap_cell(chara)
    game.choose("デッキに入れる")
    wait(0.3)
    assert(holds(team.members(), chara), "another character has joined the deck")
  end
  tap_when_ready("footer/menu_0")
end

-- A level costs as much of each parameter, so the lowest is the one to train.
local function take_turn(state)
  if (state.energy or 10) < 1 then
    training.go("main")
    team.pause_until(function() return can_tap(training.REST) end, "a rest")
    training.rest()
  else
    local params, lowest = training.params(state), 1
    for slot = 2, BASIC_MENUS do
      if params[slot] < params[lowest] then lowest = slot end
    end
    training.train(lowest - 1)
  end
  team.tally.turns = team.tally.turns + 1
end

-- Buys every level that the parameters pay for, and at the level cap the other abilities.
local function spend_parameters(chara)
  training.go("powerup")
  tap("powerup/skillup_button")
  wait(0.5)
  local bought = false
  for row = 1, chara.level < chara.cap and 1 or count { path = "plus_button", within = "popup" } do
    local plus = { path = "plus_button", within = "popup", index = row }
    while can_tap(plus) do
      tap(plus)
      bought = true
    end
  end
  if not bought then return tap_when_ready { path = "close_button", within = "popup" } end
  tap_when_ready { path = "decide_button", within = "popup" }
  tap_when_ready("num_1/button_1")
  training.finish()
end

local function train(chara, turns)
  local state = training.state_of(chara.object_id)
  tap_when_ready("footer/menu_3")
  tap_cell(chara)
  training.finish()
  if not store("traning_fast") then tap("fast_button") end
  for _ = 1, turns do take_turn(state) end
  spend_parameters(chara)
  training.leave()
  tap_when_ready("footer/menu_0")
end

-- The shop's offers for the materials that are lacking; nil if they cannot all be bought.
local function shopping_list(chara)
  local account, stock, offers = game.account(), {}, {}
  for _, row in ipairs(server_query("SELECT master_id FROM goods")) do
    stock[row.master_id] = (stock[row.master_id] or 0) + 1
  end
  for _, id in ipairs(team.numbers(chara.kind.evolution)) do
    stock[id] = (stock[id] or 0) - 1
    if stock[id] < 0 then
      local offer = master_query(("SELECT * FROM goods_shop WHERE goods_id = '%d'"):format(id))[1]
      if not offer then return nil end
      account.coins, account.free_stones = account.coins - offer.coin, account.free_stones - offer.point
      offers[#offers + 1] = offer
    end
  end
  return account.coins >= 0 and account.free_stones >= 0 and offers or nil
end

local function buy(offer)
  local name = team.master("goods", offer.goods_id).name
  local button = { path = "buy_button", within = { path = "line", has = { path = "name", text = name } } }
  collection.open("shop")
  scroll_to(button)
  tap_when_ready(button)
  game.choose("購入する")
  game.choose("OK")
  tap_when_ready("footer/menu_0")
end

local function evolve_if_ready(chara)
  local offers = chara.level == chara.cap and tonumber(chara.kind.next) >= 0 and shopping_list(chara)
  if not offers then return end
  for _, offer in ipairs(offers) do buy(offer) end

  collection.open("evolution")
  tap_cell(chara)
  tap_when_ready("evo_button")
  game.choose("進化する")
  game.wait_for_server()
  wait_until(function()
    tap_at(320, 560)
    return visible("result/all_button")
  end, "the new form")
  tap_when_ready("result/all_button")
  tap_when_ready("footer/menu_0")
  team.tally.evolutions = team.tally.evolutions + 1
end

--- From home: gives each member that many turns of training, the levels they pay for, and its next form if it can.
function team.strengthen(turns)
  for _, chara in ipairs(team.members()) do
    train(chara, turns)
    evolve_if_ready(reloaded(chara))
  end
end

return team
