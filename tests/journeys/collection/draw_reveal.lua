-- Which characters of a multi draw are revealed and marked new, and what the server is told of them.
local collection, expect, game = require("collection"), require("expect"), require("game")

--- Draws eleven and goes through the reveal. Returns the ids sent, the names revealed and the cells marked new.
local function multi_draw()
  local before = #requests("gacha.js")
  tap_when_ready("ten_button")
  game.choose("ガチャを引く")
  wait_until(function() return visible("gacha/player") and node("gacha/player").shows:find("_touch") end)
  tap("gacha_button")
  local names = {}
  while not visible("gacha/menu/main") do
    wait_for("result/all_button")
    wait(0.6)
    names[#names + 1] = text("result/name")
    tap("result/all_button")
    wait_frames(2)
  end
  wait(0.5)
  local marked = count { path = "new", within = "list_head/list" }
  expect.equal(count { path = "new", within = collection.cell(6) }, 0)
  expect.equal(count { path = "icon", within = "list_head/list" }, 11)
  tap_when_ready("gacha/menu/main/return_button")

  local sent = requests("gacha.js")[before + 1].param
  expect.equal({ sent.type, sent.num, sent.point }, { 0, 11, "300" })
  local ids = {}
  for i = 0, 10 do
    expect.equal(type(sent["l" .. i]), "string")
    ids[i + 1] = tonumber(sent["l" .. i])
  end
  return ids, names, marked
end

local function name_of(master_id)
  return master_query("SELECT name FROM chara WHERE id = " .. master_id)[1].name
end

local function count_of(ids, wanted, from)
  local n = 0
  for i = from or 1, #ids do
    if ids[i] == wanted then n = n + 1 end
  end
  return n
end

-- Half of the draws would be the hero's form 3, which gives 5 in its place; 6 is the new player's already.
change_master("UPDATE gacha_type SET rare_1 = 0, rare_2 = 0, rare_3 = 0, rare_4 = 0, "
  .. "special_percent = '50,50', special_chara = '3,6' WHERE id = 0")
game.log_in_with { account = { free_stones = 600 } }
tap("footer/menu_4")

local ids, names, marked = multi_draw()
local fives = count_of(ids, 5)
assert(fives > 1 and fives < 10, "the seed draws both characters")
expect.equal(count_of(ids, 5) + count_of(ids, 6), 11)
-- The first is always shown; of the rest, each 5 is new, even the second of one draw.
expect.equal(#names, 1 + count_of(ids, 5, 2))
expect.equal(names[1], name_of(ids[1]))
expect.equal(marked, fives)
expect.equal(#collection.owned(5), fives)

-- Once seen, a character is not revealed again.
ids, names, marked = multi_draw()
expect.equal({ #names, marked }, { 1, 0 })
expect.equal(names[1], name_of(ids[1]))
expect.equal(game.account().free_stones, 0)
