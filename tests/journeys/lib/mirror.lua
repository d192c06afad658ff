-- Random battles between two processes over a bad line, compared before every turn.
local expect, rival, versus = require("expect"), require("rival"), require("versus")

local mirror = {}

local FRAME_SECONDS = { 1 / 15, 0.25, 0.5, 2 }

function mirror.set_up()
  versus.log_in_both()
  rival.both("fixture", "bad_link", { drop_percent = 5, most_delay_ms = 6 })
end

-- Returns where the two devices first differ, or nothing.
function mirror.duel(seed, own_quirks)
  local function half(index)
    return {
      seed = 2 * seed + index, own_id = seed .. "-" .. index, opponent_id = seed .. "-" .. 1 - index,
      frame_seconds = FRAME_SECONDS[math.random(#FRAME_SECONDS)], double_speed = seed % 2 == index,
      stall_ms = seed % 3 == index and 100 or 0,
    }
  end
  local own_half = half(0)
  for key, value in pairs(own_quirks or {}) do own_half[key] = value end
  rival.order("fixture", "duel", half(1))
  local own, other = fixture("duel", own_half), rival.answer()

  local function why(side) return side.why and ("\ncut off here: " .. side.why) or "" end
  for index = 1, math.max(#own.states, #other.states) do
    if own.states[index] ~= other.states[index] then
      return ("state %d of battle %d differs:\n%s\n%s%s%s"):format(index, seed, own.states[index], other.states[index],
        why(own), why(other))
    end
  end
  if own.cut_off or other.cut_off or own.won == other.won then return ("battle %d has no one winner"):format(seed) end
end

-- In the first of these battles, this device freezes for two seconds.
function mirror.expect_in_step(first_seed, last_seed)
  for seed = first_seed, last_seed do
    expect.equal(mirror.duel(seed, seed == first_seed and { stall_ms = 2000 }), nil, "the difference")
  end
end

return mirror
