-- In the first battle each arrow stands over a card that the guide names, between the capsules above it, and each
-- hint beside the hand, off the bar with the action points, the turn and the end-turn button.
local battle, expect = require("battle"), require("expect")
local game, story, tutorial = require("game"), require("story"), require("tutorial")

--- The card that builds capsules up; the other two attack.
local GROWER = 2
local BAR = { "center/center/left", "center/center/button", "center/center/center_bg" }

local function capsule(slot)
  return "cap_main_0/pos_" .. slot
end

-- The cards in the hand: all of them, or those that `holds` accepts by their card id.
local function slots_of(holds)
  local slots = {}
  for slot, card in ipairs(battle.state().hand) do
    if card >= 0 and (not holds or holds(card)) then slots[#slots + 1] = slot - 1 end
  end
  return slots
end

local function is_attack(card)
  return card ~= GROWER
end

-- `slots` are the cards that the guide names.
local function check(highlight, slots)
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
  for _, slot in ipairs(slots_of()) do
    expect.apart(hint, battle.card(slot))
  end
end

local function overlap(a, b)
  return a.x < b.x + b.width and b.x < a.x + a.width and a.y < b.y + b.height and b.y < a.y + a.height
end

-- The hints beside the enlarged card are pictures of 146 × 130 points, centred on their parts; they sway a little.
local function hint_box(name)
  local part = node { path = "window/" .. name, within = "card_popup" }
  return { x = part.x - 73, y = part.y - 65, width = 146, height = 130 }
end

-- The button that tells the story again, and its caption, stay clear of the enlarged card's hints.
local function check_replay_button()
  for _ = 1, 10 do
    for _, name in ipairs { "use", "discard" } do
      for _, part in ipairs { "tutorial_button", "tutorial_button/text" } do
        assert(not overlap(node(part), hint_box(name)), part .. " lies on the hint " .. name)
      end
    end
    wait(0.1)
  end
end

-- 「左はしの気合注入」 first, then the attack cards, then whichever card is left.
set_store("tutorial", 3)
game.tap_title()
tutorial.play_to(3)
check(3, { 0 })
-- The first touch on a card opens its detail, and the story that tells of it.
local x, y = center(battle.card(0))
tap_at(x, y)
story.read()
wait_for { path = "window/discard", within = "card_popup" }
check_replay_button()
shot("card_detail")
tap_at(x, y)
tutorial.play_to(4)
check(4, slots_of(is_attack))
tutorial.play_to(5)
check(5, slots_of())
expect.equal(#slots_of(), 1)

-- 「左はしの「気合注入」」 is the one card in reach: the hole frames it alone, and the others lie under the dimming.
restart()
set_store("tutorial", 3)
game.tap_title()
tutorial.play_to(3)
local hole = "tutorial/tutorial_3/hole"
expect.inside(battle.drawn_card(0), hole)
for _, slot in ipairs { 1, 2 } do
  expect.apart(battle.drawn_card(slot), hole)
  assert(not can_tap(battle.card(slot)), ("card %d can be taken before 気合注入"):format(slot))
end
shot("first_card")
battle.flick_up(0)
story.read()
battle.flick_up(0)
tutorial.play_to(4)
check(4, slots_of(is_attack))
