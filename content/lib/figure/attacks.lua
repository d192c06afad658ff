-- The card motions that strike the other team, by their number in "cmd%02d".
-- `hits` gives the percent of the damage that lands at each frame, and `sounds` which of the card's sounds is heard.
local effects = require "figure.effects"
local motion = require "motion"
local rig = require "figure.rig"
local part, tween, during, burst = motion.part, motion.tween, motion.during, motion.burst

local X, Y = rig.TARGET_X, rig.TARGET_Y
local WIND_UP = { x = -14, lean = -14, squash = 0.08, arm = -50, off_arm = 30, face = "strain" }
local CROUCH = { squash = 0.18, lean = 8, arm = -20, off_arm = -50, face = "strain" }
local THRUST = { x = 14, lean = 12, arm = 95, off_arm = -55, leg = 22, off_leg = -26, face = "angry", ease = "out" }
local CALL = { y = 8, squash = -0.07, tilt = -8, arm = 135, off_arm = -125, face = "angry", ease = "back" }
local PROUD = { tilt = -6, arm = 110, face = "smug" }

local function with(pose, changes)
  for field, value in pairs(pose) do
    if changes[field] == nil then changes[field] = value end
  end
  return changes
end

-- Something that flies from the hand to the other team.
local function missile(name, picture, from, to, fields)
  local flying = part(name, fields)
  flying.picture, flying.visible = picture, during(from, to)
  flying.x = flying.x or tween(from, 60, to, X)
  flying.y = flying.y or Y
  return flying
end

local function each(frames, make)
  local parts = {}
  for i, frame in ipairs(frames) do parts[i] = make(i, frame) end
  return parts
end

local attacks = {}

attacks[0] = { -- A running punch.
  frames = 32, hits = { [12] = 100 },
  sounds = { [1] = "wind_up", [9] = "swing" },
  poses = { [7] = WIND_UP, [12] = with(THRUST, { x = 95, ease = "in" }), [19] = with(THRUST, { x = 100 }),
    [25] = { x = 40, y = 26, lean = -6 } },
  under = { burst("dust", { picture = "puff", at = 8, count = 3, angle = 165, spread = 30, y = 14, scale = 0.5 }) },
}

attacks[1] = { -- A flurry of blows.
  frames = 42, hits = { [11] = 25, [16] = 25, [21] = 25, [27] = 25 },
  sounds = { [8] = "swing", [14] = "swing", [19] = "swing", [25] = "swing" },
  poses = { [6] = WIND_UP, [11] = with(THRUST, { x = 90 }),
    [13.5] = { x = 80, arm = 10, off_arm = 20, face = "strain" },
    [16] = { x = 104, lean = 18, arm = -30, off_arm = 100, face = "angry" },
    [18.5] = { x = 80, arm = -20, face = "strain" }, [21] = with(THRUST, { x = 96 }),
    [24] = with(CROUCH, { x = 90 }), [28] = with(CALL, { x = 104, y = 56, off_arm = -40, ease = "out" }),
    [36] = { x = 24, squash = 0.1, ease = "in" } },
}

attacks[2] = { -- A somersault into a flying kick.
  frames = 42, hits = { [21] = 100 },
  sounds = { [5] = "wind_up", [17] = "swing" },
  poses = { [6] = CROUCH,
    [15] = { x = 10, y = 130, spin = -360, leg = 50, off_leg = 40, face = "strain", ease = "out" },
    [21] = { x = 105, y = 40, spin = -415, leg = 20, off_leg = -40, arm = 110, off_arm = -90, face = "angry",
      ease = "in" },
    [28] = { x = 50, y = 80, spin = -370, ease = "out" },
    [35] = with(CROUCH, { spin = -360, face = "smug", ease = "in" }),
    [42] = { spin = -360 } },
}

attacks[3] = { -- The character's own prop, thrown like a boomerang.
  frames = 42, hits = { [17] = 50, [24] = 50 },
  sounds = { [9] = "swing", [32] = "finish" },
  poses = { [8] = with(WIND_UP, { arm = 150 }), [10] = with(THRUST, { prop = 0 }), [30] = { arm = 110, prop = 0 },
    [32] = { arm = 120, face = "happy" }, [37] = { arm = 100, face = "happy" } },
  over = { missile("thrown", "prop", 10, 32, { scale = 1.4, rotation = tween(10, 0, 32, 1440),
    x = { [10] = 60, [20] = { X + 50, "out" }, [32] = { 66, "in" } },
    y = { [10] = 100, [16] = 64, [25] = 140, [32] = 104, ease = "inout" } }) },
}

attacks[4] = { -- A fireball.
  frames = 44, hits = { [25] = 100 }, color = effects.FIRE, debris = "fire",
  sounds = { [4] = "wind_up", [19] = "shot" },
  poses = { [6] = with(WIND_UP, { arm = 70 }), [17] = with(WIND_UP, { arm = 80, lean = -20 }), [20] = THRUST,
    [33] = THRUST },
  over = {
    burst("embers", { picture = "sparkle", color = effects.FIRE, at = 3, life = 8, stagger = 1, x = 64, y = Y,
      inward = true }),
    missile("fireball", "fire", 5, 25, { x = tween(19, 64, 25, X, "in"), scale = tween(5, 0.2, 19, 1.9),
      rotation = tween(17, 0, 20, -80) }),
    effects.rising("blaze", "fire", 25, 44, { x = X, y = 10, width = 130, scale = 1.2, count = 5 }),
  },
}

attacks[5] = { -- A great wave.
  frames = 44, hits = { [21] = 40, [28] = 60 }, color = effects.WATER, debris = "drop",
  sounds = { [8] = "spell" },
  poses = { [6] = CROUCH, [12] = CALL, [18] = THRUST, [34] = THRUST },
  over = { part("wave", { picture = "wave", x = tween(10, 40, 36, X + 70), y = { [10] = 20, [22] = { 92, "out" } },
    scale_x = { [10] = -0.3, [22] = { -1.3, "out" } }, scale_y = { [10] = 0.3, [22] = { 1.3, "out" } },
    opacity = motion.fade(10, 36, 5) }) },
}

attacks[6] = { -- Three bolts of lightning.
  frames = 44, hits = { [15] = 20, [21] = 20, [29] = 60 }, color = effects.THUNDER,
  sounds = { [4] = "wind_up", [14] = "shot", [28] = "shot" },
  poses = { [6] = CROUCH, [11] = CALL, [24] = CALL, [28] = THRUST, [36] = THRUST },
  over = {
    each({ 15, 21, 29 }, function(i, at)
      return part("bolt" .. i, { picture = "bolt", x = X + ({ -40, 40, 0 })[i], scale_x = ({ 0.7, -0.7, 1.4 })[i],
        scale_y = 0.85, visible = during(at - 1, at + 5), opacity = tween(at + 2, 1, at + 5, 0) })
    end),
    each({ 6, 8, 7 }, function(i, at)
      return effects.pop("cloud" .. i, "puff", at, 38, { x = X + (i - 2) * 56, y = 258 + i % 2 * -10, scale = 1.3,
        color = "#8c86a8" })
    end),
  },
}

attacks[7] = { -- A spin that raises a whirlwind.
  frames = 48, hits = { [19] = 20, [23] = 20, [27] = 20, [31] = 20, [35] = 20 },
  sounds = { [6] = "swing", [14] = "spell" },
  color = effects.WIND, debris = "leaf",
  poses = rig.alternate({ [4] = CROUCH, [29] = THRUST, [39] = THRUST }, 7, 25, 3, {
    { y = 16, arm = 90, off_arm = -90, face = "strain" },
    { y = 16, turn = -1, arm = 90, off_arm = -90, face = "strain" } }),
  over = { part("whirl", { x = tween(10, 30, 20, X, "out"), y = 100, scale = tween(10, 0.4, 20, 1.4, "out"),
    opacity = motion.fade(10, 40), part("funnel", { picture = "tornado", color = "#d5ffb0",
      scale_x = motion.swing(1, -1, 48, 8) }) }) },
}

attacks[8] = { -- A beam.
  frames = 54, hits = { [21] = 25, [26] = 25, [31] = 25, [36] = 25 }, color = effects.PINK,
  sounds = { [2] = "wind_up", [18] = "shot", [44] = "finish" },
  poses = rig.alternate({ [5] = WIND_UP, [16] = with(WIND_UP, { squash = 0.14 }), [47] = PROUD }, 19, 40, 3, {
    with(THRUST, { x = -6, off_arm = 80 }), with(THRUST, { x = -12, off_arm = 80 }) }),
  under = { effects.aura(2, 44, effects.PINK) },
  over = {
    burst("gather", { picture = "sparkle", at = 2, life = 8, stagger = 1, x = 50, y = 76, radius = 110,
      inward = true }),
    part("beam", { picture = "beam", x = 56, y = 76, visible = during(19, 42), scale_x = tween(19, 0.2, 21, 1),
      scale_y = { [19] = 0.4, [22] = 1.2, [25] = 0.9, [28] = 1.25, [31] = 0.9, [34] = 1.3, [38] = 1, [42] = 0 } }),
    effects.pop("muzzle", "flash", 15, 42, { x = 66, y = 76, rotation = tween(15, 0, 42, 400), scale = 1.1 }),
  },
}

attacks[9] = { -- A burst of camera flashes.
  frames = 42, hits = { [11] = 30, [19] = 30, [27] = 40 }, color = "#d8f4ff", held = "camera",
  sounds = { [10] = "shot", [18] = "shot", [26] = "shot" },
  poses = { [7] = { arm = 105, face = "smug" }, [11] = { arm = 105, lean = 8, face = "starry" },
    [17] = { x = 16, squash = 0.16, arm = 100, lean = 14, face = "starry" },
    [20] = { x = 16, squash = 0.16, arm = 100, lean = 14, face = "starry" },
    [27] = { y = 50, arm = 115, lean = -8, leg = 30, off_leg = -30, face = "starry", ease = "out" },
    [34] = { squash = 0.08, face = "happy", ease = "in" } },
  over = each({ 11, 19, 27 }, function(i, at)
    return part("flash" .. i, { picture = "flash", x = 84, y = ({ 90, 66, 156 })[i], visible = during(at - 1, at + 4),
      scale = tween(at - 1, 0.8, at + 4, 2), opacity = tween(at, 1, at + 4, 0) })
  end),
}

attacks[10] = { -- A shout through a megaphone.
  frames = 42, hits = { [17] = 50, [26] = 50 }, color = effects.THUNDER, held = "megaphone",
  sounds = { [1] = "wind_up", [11] = "finish" },
  poses = rig.alternate({ [9] = { lean = -16, tilt = -10, squash = -0.08, arm = 80, face = "blink" } }, 12, 32, 4, {
    with(THRUST, { arm = 108, prop = 1.3 }), with(THRUST, { arm = 108, lean = 16 }) }),
  over = {
    each({ 12, 16, 20, 24 }, function(i, at)
      return part("voice" .. i, { picture = "ring", x = tween(at, 100, at + 8, X + 40), y = Y, color = effects.THUNDER,
        scale_x = 0.4, scale_y = tween(at, 0.5, at + 8, 1.8), opacity = motion.fade(at, at + 8, 2) })
    end),
    burst("notes", { picture = "note", color = effects.PINK, at = 12, stagger = 2, x = 90, y = Y, angle = 10,
      spread = 90, radius = 170 }),
  },
}

attacks[11] = { -- The prop is tossed up and comes down enormous.
  frames = 50, hits = { [29] = 100 },
  sounds = { [8] = "swing", [22] = "shot" },
  poses = { [6] = CROUCH, [9] = with(CALL, { prop = 0 }), [24] = { tilt = -14, prop = 0 },
    [29] = { prop = 0, face = "shock" },
    [32] = { y = 26, prop = 0, arm = 100, off_arm = -100, face = "shock", ease = "out" },
    [36] = { prop = 0, face = "happy", ease = "in" }, [44] = with(PROUD, { prop = 0 }) },
  over = {
    missile("tossed", "prop", 9, 19, { x = tween(9, 60, 19, 110), y = tween(9, 120, 19, 380, "out"),
      rotation = tween(9, 0, 19, 540), opacity = tween(15, 1, 19, 0) }),
    part("giant", { picture = "prop", x = X, scale = 3, opacity = motion.fade(22, 44),
      y = { [22] = 420, [29] = { 70, "in" }, [33] = { 100, "out" }, [37] = { 70, "in" } } }),
    burst("dust", { picture = "puff", at = 29, count = 6, x = X, y = 10, spread = 190, radius = 130, scale = 0.7 }),
  },
}

attacks[12] = { -- Three cuts of a sword.
  frames = 46, hits = { [14] = 30, [20] = 30, [28] = 40 }, color = "#bfe6ff", held = "sword",
  sounds = { [12] = "swing", [18] = "swing", [26] = "swing" },
  poses = { [5] = with(CROUCH, { face = "blink" }), [11] = with(CROUCH, { face = "blink", arm = 140 }),
    [14] = with(THRUST, { x = 84, arm = 40 }), [17] = with(CROUCH, { x = 80 }),
    [20] = with(THRUST, { x = 90, arm = 140 }),
    [25] = with(CALL, { x = 80, y = 60, ease = "out" }),
    [28] = with(THRUST, { x = 96, arm = 30, squash = 0.14, ease = "in" }),
    [34] = with(THRUST, { x = 96, arm = 30, face = "blink" }), [40] = { x = 36, y = 24, face = "smug" } },
  over = each({ 14, 20, 28 }, function(i, at)
    return part("cut" .. i, { picture = "slash", x = X, y = Y, rotation = ({ -40, 45, 0 })[i],
      visible = during(at - 1, at + 7),
      scale_y = tween(at - 1, 0.4, at + 1, 1.25), scale_x = tween(at + 1, 1.3, at + 7, 0.1) })
  end),
}

attacks[13] = { -- A shower of shooting stars.
  frames = 66, hits = { [27] = 10, [32] = 10, [37] = 20, [42] = 20, [51] = 40 }, color = effects.THUNDER,
  sounds = { [6] = "spell", [23] = "shot", [46] = "finish" },
  poses = { [7] = CROUCH, [16] = with(CALL, { y = 60, face = "starry" }),
    [43] = with(CALL, { y = 74, face = "starry" }),
    [48] = with(THRUST, { y = 60 }), [58] = { squash = 0.12, face = "happy", ease = "in" } },
  under = { effects.aura(6, 56, effects.THUNDER), effects.ring("lift", 10, 0, 0, effects.THUNDER, 2.4, true) },
  over = each({ 27, 32, 37, 42, 51 }, function(i, at)
    return missile("meteor" .. i, "star", at - 7, at, { color = effects.THUNDER, scale = i == 5 and 4 or 2,
      x = tween(at - 7, -60 + 50 * (i % 3), at, X), y = tween(at - 7, 380, at, Y), rotation = tween(at - 7, 0, at, 260),
      part("trail" .. i, { picture = "glow", scale = 0.8, z = -1 }) })
  end),
}

attacks[14] = { -- A train runs through.
  frames = 52, hits = { [25] = 30, [30] = 30, [35] = 40 }, color = effects.WATER,
  sounds = { [5] = "wind_up", [20] = "swing" },
  poses = { [6] = with(THRUST, { face = "smug" }), [11] = CROUCH,
    [19] = { y = 140, arm = 120, off_arm = -120, leg = 40, off_leg = -40, face = "happy", ease = "out" },
    [31] = { y = 150, arm = 95, leg = 40, off_leg = -40, face = "starry" },
    [40] = with(CROUCH, { face = "happy", ease = "in" }),
    [46] = PROUD },
  over = { part("train", { x = tween(12, -260, 42, X + 560), y = 68, opacity = motion.fade(12, 40),
    each({ 0, 1, 2 }, function(i, place) return part("car" .. i, { picture = "train", x = -142 * place }) end) }) },
}

attacks[15] = { -- A volley of hearts.
  frames = 46, hits = { [20] = 30, [25] = 30, [31] = 40 }, color = effects.PINK, debris = "heart",
  sounds = { [5] = "spell", [15] = "shot" },
  poses = { [5] = { turn = -1, y = 14, face = "blink" }, [10] = { lean = -8, arm = 150, face = "blink" },
    [14] = with(THRUST, { off_leg = -60, face = "love" }),
    [35] = with(THRUST, { off_leg = -70, tilt = -10, face = "love" }) },
  over = each({ 20, 25, 31 }, function(i, at)
    return missile("heart" .. i, "heart", at - 8, at, { scale = tween(at - 8, 0.6, at, 0.9 + 0.5 * i),
      y = { [at - 8] = 100, [at - 4] = { 190 - 40 * i, "out" }, [at] = { Y, "in" } } })
  end),
}

return attacks
