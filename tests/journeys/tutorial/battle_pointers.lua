-- In the first battle each arrow stands over a card that the guide names, between the capsules above it, and each
-- hint beside the hand, off the bar with the action points, the turn and the end-turn button.
local battle, expect = require("battle"), require("expect")
local game, tutorial = require("game"), require("tutorial")

local BAR = { "center/center/left", "center/center/button", "center/center/center_bg" }

local function capsule(slot)
  return "cap_main_0/pos_" .. slot
end

local function filled_slots()
  local slots = {}
  for slot, card in ipairs(battle.state().hand) do
    if card >= 0 then slots[#slots + 1] = slot - 1 end
  end
  return slots
end

-- `named` gives the cards that the guide names.
local function check(highlight, named)
  tutorial.play_to(highlight)
  local slots = named()
  local overlay = "tutorial/tutorial_" .. highlight
  local arrows = { within = overlay .. "/updown", picture = "ui/pointer.png" }
  expect.equal(count(arrows), #slots, "the arrows of highlight " .. highlight)
  for index, slot in ipairs(slots) do
    local arrow = node { within = arrows.within, picture = arrows.picture, index = index }
    local card = node(battle.card(slot))
    local tip = arrow.x + arrow.width / 2
    assert(tip > card.x and tip < card.x + card.width, ("arrow %d of highlight %d misses card %d"):format(index,
      highlight, slot))
    -- A capsule's number lies in its middle, which the arrow keeps clear of.
    for place = 0, 6 do
      local x = center(capsule(place))
      assert(math.abs(x - tip) > 30, ("arrow %d of highlight %d hides capsule %d"):format(index, highlight, place))
    end
  end
  local hint = overlay .. "/hint"
  for _, part in ipairs(BAR) do
    expect.apart(hint, part)
  end
  for slot = 0, 6 do
    expect.apart(hint, capsule(slot))
  end
  for _, slot in ipairs(filled_slots()) do
    expect.apart(hint, battle.card(slot))
  end
end

set_store("tutorial", 3)
game.tap_title()
-- 「左はしの気合注入」, then both attack cards, then whichever of them is left.
check(3, function() return { 0 } end)
check(4, filled_slots)
check(5, filled_slots)
expect.equal(#filled_slots(), 1)
