-- Playing any kind of battle by real touches. Hand slots count from 0.
local game = require("game")

local battle = {}

battle.END_TURN = "center/center/button"
battle.OUTCOME = "menu/tap_result"

local FLICK = 150
local PATIENCE_SECONDS = 1800

-- nil outside a battle; else mode, turn, hp, enemy_hp, cost, hand (card ids), usable (slots), advice (the slot that
-- the computer would play), marked (the player's previewed capsules), over, won and fast.
function battle.state()
  return fixture("battle_state")
end

function battle.card(slot)
  return "card_main_0_after/button_" .. slot
end

function battle.is_my_turn()
  return can_tap(battle.END_TURN)
end

-- Until the player may act, or the battle is over. Returns the state.
function battle.wait_turn()
  wait_frames(2)
  wait_until(function()
    local state = battle.state()
    return state and (state.over or battle.is_my_turn())
  end, "the player's turn", PATIENCE_SECONDS)
  return battle.state()
end

function battle.flick_up(slot)
  drag(battle.card(slot), 0, FLICK)
end

-- The card's face where it is drawn: a card too dear to play sits lower in its slot than the others.
function battle.drawn_card(slot)
  return { path = "card_main", within = "card_main_0/card_" .. slot }
end

-- From the middle of the card as drawn down to the bottom edge of the screen, which is as far as a finger can go.
function battle.flick_down(slot)
  local x, y = center(battle.drawn_card(slot))
  press(x, y)
  move(x, 0)
  release()
end

function battle.discard(slot)
  battle.flick_down(slot)
  game.choose("破棄")
  wait(1.5)
end

function battle.end_turn()
  tap(battle.END_TURN)
end

-- One move: a card if the player can pay for any, else the end of the turn.
function battle.move()
  local slot = battle.state().advice
  if slot then battle.flick_up(slot) else battle.end_turn() end
end

-- Makes moves (battle.move, or battle.end_turn to lose) until the battle is decided. Returns whether it was won.
function battle.play(move)
  while not battle.wait_turn().over do
    (move or battle.move)()
  end
  return battle.state().won
end

function battle.surrender()
  tap_when_ready("menu/menu_button")
  game.choose("降参する")
  game.choose("降参")
end

-- Taps the win or the loss away, and waits for the result screen.
function battle.tap_outcome()
  tap_when_ready(battle.OUTCOME)
  wait_until(function() return not battle.state() end, "the result screen")
end

-- Leaves the result screen; a story may follow.
function battle.leave_result()
  tap_when_ready("menu/go_button")
end

-- From anywhere in a battle to its result screen. Returns whether it was won.
function battle.play_to_result(move)
  local won = battle.play(move)
  battle.tap_outcome()
  return won
end

return battle
