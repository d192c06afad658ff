-- The card motions that build up, heal, guard or play a trick, by their number in "cmd%02d".
-- `climax` is the frame at which the damage lands should the card also attack.
local effects = require "figure.effects"
local motion = require "motion"
local rig = require "figure.rig"
local part, tween, burst, pop, rising = motion.part, motion.tween, motion.burst, effects.pop, effects.rising

local X, Y = rig.TARGET_X, rig.TARGET_Y
local CHEER = { y = 30, squash = -0.06, arm = 130, off_arm = -130, leg = 14, off_leg = -14, face = "happy",
  ease = "out" }
local LAND = { squash = 0.1, face = "happy", ease = "in" }
local CAPSULE_COLORS = { "#ff7585", "#4fc3ff", "#ffb93f", "#a6e23a" }

local supports = {}

supports[16] = { -- Straining until the spirit bursts out.
  frames = 42, climax = 22,
  sounds = { [4] = "wind_up", [21] = "finish" },
  poses = rig.alternate({ [22] = { size = 1.18, arm = 125, off_arm = -125, face = "angry", ease = "back" },
    [34] = { size = 1.18, arm = 120, off_arm = -120, face = "angry" } }, 5, 19, 2, {
    { x = -2, squash = 0.14, arm = 55, off_arm = -55, face = "strain" },
    { x = 2, squash = 0.16, arm = 55, off_arm = -55, face = "strain" } }),
  under = { effects.aura(4, 40, effects.FIRE), effects.ring("blast", 22, 0, 0, effects.THUNDER, 3, true),
    rising("flames", "fire", 16, 42, { count = 8, scale = 1.1 }) },
  over = { rising("up", "arrow", 20, 42, { color = effects.THUNDER, count = 4 }) },
}

supports[17] = { -- A dance with glow sticks.
  frames = 48, climax = 36, held = "glow_stick", off_held = "glow_stick",
  sounds = { [4] = "swing", [14] = "swing", [24] = "swing", [35] = "finish" },
  poses = rig.alternate({ [37] = CHEER, [43] = LAND }, 5, 30, 5, {
    { x = 14, lean = 20, arm = 135, off_arm = 70, leg = 24, off_leg = -24, face = "angry", ease = "out" },
    { x = -14, lean = -20, arm = -70, off_arm = -135, leg = 24, off_leg = -24, face = "happy", ease = "out" } }),
  under = { effects.aura(2, 46, "#7dfff0") },
  over = { rising("notes", "note", 4, 46, { color = effects.PINK, y = 100, width = 230 }) },
}

supports[18] = { -- Reading until an idea strikes.
  frames = 44, climax = 24, held = "book",
  sounds = { [21] = "spell" },
  poses = { [5] = { arm = 85, tilt = 10 }, [12] = { arm = 85, tilt = 15, face = "blink" },
    [19] = { arm = 85, tilt = 8 },
    [24] = { y = 26, arm = 125, face = "starry", ease = "out" }, [29] = { arm = 125, face = "starry", ease = "in" },
    [38] = { arm = 120, face = "happy" } },
  over = { pop("light", "glow", 21, 41, { y = 250, color = effects.THUNDER, scale = 1.6 }),
    pop("bulb", "bulb", 21, 41, { y = 250 }), burst("glints", { picture = "sparkle", at = 23, y = 250 }) },
}

local function orbiting_capsules()
  local capsules = {}
  for i, color in ipairs(CAPSULE_COLORS) do
    capsules[i] = pop("capsule" .. i, "capsule", 2 + 2 * i, 38, { color = color,
      x = 110 * math.cos(i * math.pi / 2), y = 110 * math.sin(i * math.pi / 2) })
  end
  return part("orbit", { y = 105, rotation = tween(0, 0, 38, 560, "in"), scale = tween(29, 1, 38, 0.2, "in"),
    capsules })
end

supports[19] = { -- Capsules circle and gather.
  frames = 48, climax = 37,
  sounds = { [4] = "spell", [36] = "finish" },
  poses = { [7] = { arm = 95, off_arm = -95, face = "blink" },
    [30] = { y = 18, arm = 110, off_arm = -110, face = "blink" },
    [38] = CHEER, [43] = LAND },
  over = { orbiting_capsules(), effects.ring("gathered", 37, 0, 105, "#ffffff", 2.4),
    burst("glints", { picture = "sparkle", color = effects.THUNDER, at = 37, life = 10, y = 105, radius = 140 }) },
}

supports[20] = { -- A quick snack.
  frames = 44, climax = 30, held = "rice_ball",
  sounds = { [22] = "spell" },
  poses = { [5] = { arm = 120, face = "starry" }, [9] = { arm = 175, tilt = 8, prop = 0.9, face = "happy" },
    [13] = { arm = 150, squash = 0.06, prop = 0.7, face = "blink" },
    [17] = { arm = 180, tilt = 8, prop = 0.6, face = "happy" },
    [21] = { arm = 150, squash = 0.06, prop = 0.4, face = "blink" },
    [25] = { arm = 180, tilt = 8, prop = 0, face = "happy" },
    [32] = { y = 26, arm = 125, off_arm = -125, prop = 0, face = "love", ease = "out" },
    [38] = { squash = 0.1, prop = 0, face = "happy", ease = "in" }, [44] = { prop = 0 } },
  over = { rising("health", "plus", 22, 44, {}) },
}

supports[21] = { -- A healing prayer.
  frames = 46, climax = 28,
  sounds = { [6] = "spell" },
  poses = { [7] = { arm = -50, off_arm = 50, tilt = 8, prop = 0, face = "blink" },
    [22] = { y = 22, arm = -50, off_arm = 50, tilt = 8, prop = 0, face = "blink" },
    [28] = { y = 30, arm = 120, off_arm = -120, face = "happy", ease = "back" },
    [37] = { y = 20, arm = 115, off_arm = -115, face = "happy" } },
  under = { effects.aura(4, 44, "#9dffc0"), effects.ring("circle", 8, 0, 0, "#9dffc0", 2.4, true) },
  over = { rising("health", "plus", 8, 46, { count = 7 }),
    burst("hearts", { picture = "heart", at = 27, life = 14, y = 110, radius = 150, scale = 0.8 }) },
}

supports[22] = { -- A barrier.
  frames = 40, climax = 14,
  sounds = { [9] = "spell" },
  poses = { [7] = { squash = 0.14, arm = -40, off_arm = 40, face = "strain" },
    [12] = { arm = 100, off_arm = -100, leg = 16, off_leg = -16, face = "angry", ease = "back" },
    [32] = { arm = 100, off_arm = -100, leg = 16, off_leg = -16, face = "smug" } },
  over = { pop("barrier", "barrier", 10, 38, { y = 102 }), effects.ring("pulse", 14, 0, 102, effects.WATER, 2.8),
    rising("glints", "sparkle", 12, 38, { y = 70, width = 230, rise = 40 }) },
}

supports[23] = { -- A nap.
  frames = 52, climax = 42,
  sounds = { [12] = "spell" },
  poses = { [6] = { tilt = -10, arm = 125, off_arm = -125, squash = -0.06, face = "blink" },
    [15] = { y = -40, spin = -84, face = "blink", ease = "bounce" }, [26] = { y = -37, spin = -80, face = "blink" },
    [36] = { y = -40, spin = -84, face = "blink" }, [42] = CHEER, [47] = LAND },
  over = { rising("snore", "sleep", 14, 40, { count = 3, x = -30, y = 100, width = 60, rise = 60, scale = 0.8 }),
    rising("health", "plus", 32, 52, { count = 4 }) },
}

supports[24] = { -- Vanishing in smoke, to turn up among the other team.
  frames = 50, climax = 26,
  sounds = { [7] = "swing", [31] = "swing" },
  poses = { [7] = { arm = 150, off_arm = 60, face = "blink" }, [9] = { opacity = 0 },
    [17] = { x = X - 60, opacity = 0 },
    [19] = { x = X - 60, arm = 100, face = "smug" }, [25] = { x = X - 50, lean = 14, arm = 80, face = "happy" },
    [31] = { x = X - 60, arm = 120, face = "smug" }, [33] = { x = X - 60, opacity = 0 }, [38] = { opacity = 0 },
    [40] = { arm = 120, face = "smug" } },
  over = { burst("gone", { picture = "puff", at = 7, life = 10, y = 90, scale = 1.3 }),
    burst("there", { picture = "puff", at = 16, life = 8, x = X - 60, y = 90, count = 6 }),
    burst("away", { picture = "puff", at = 31, life = 8, x = X - 60, y = 90, count = 6, scale = 1.2 }),
    burst("home", { picture = "puff", at = 37, life = 10, y = 90, scale = 1.3 }) },
}

supports[25] = { -- Hypnosis.
  frames = 46, climax = 30,
  sounds = { [7] = "spell" },
  poses = rig.alternate({}, 6, 36, 6, { { lean = 10, tilt = 8, arm = 115, off_arm = 60, face = "smug" },
    { lean = -4, tilt = -8, arm = 75, off_arm = 95, face = "smug" } }),
  over = { pop("swirl", "swirl", 8, 42, { x = X, y = Y + 20, scale = 2.2, rotation = tween(8, 0, 42, -900) }),
    effects.ring("first", 12, X, Y + 20, "#c49bff", 2.4), effects.ring("second", 21, X, Y + 20, "#c49bff", 2.4),
    burst("daze", { picture = "star", color = effects.THUNDER, at = 30, x = X, y = Y + 60, spread = 160, count = 5 }) },
}

supports[26] = { -- Furious typing, and one last key.
  frames = 46, climax = 33,
  sounds = { [6] = "wind_up", [32] = "shot" },
  poses = rig.alternate({ [29] = { lean = -10, arm = 150, prop = 0, face = "starry" },
    [32] = { lean = 14, arm = 60, prop = 0, face = "angry", ease = "in" },
    [39] = { arm = 60, prop = 0, face = "smug" } },
    5, 25, 2, { { lean = 8, arm = 85, off_arm = 55, prop = 0, face = "smug" },
      { lean = 9, arm = 60, off_arm = 85, prop = 0, face = "smug" } }),
  over = { pop("laptop", "laptop", 2, 43, { x = 78, y = 64, scale = 1.3 }),
    burst("data", { picture = "bit", color = "#7dffa8", at = 7, stagger = 2, count = 12, x = 84, y = 84, angle = 25,
      spread = 60, radius = 170, spin = 180 }), effects.ring("sent", 33, X, Y, "#7dffa8", 2.4) },
}

local function pulled_capsules()
  local capsules = {}
  for i, color in ipairs(CAPSULE_COLORS) do
    local at = 7 + 4 * i
    capsules[i] = pop("capsule" .. i, "capsule", at, at + 12,
      { color = color, x = tween(at + 2, X + 30, at + 12, 70, "in"),
      y = tween(at + 2, 20 + 40 * i, at + 12, Y, "in"), rotation = tween(at, 0, at + 12, -300) })
  end
  return capsules
end

supports[27] = { -- A magnet draws capsules over.
  frames = 48, climax = 34, held = "magnet",
  sounds = { [8] = "wind_up", [37] = "finish" },
  poses = rig.alternate({ [38] = CHEER, [43] = LAND }, 7, 31, 4, {
    { lean = -8, arm = 92, leg = 26, prop = 1.3, face = "strain" },
    { x = -8, lean = -15, arm = 84, leg = 30, prop = 1.4, face = "strain" } }),
  over = pulled_capsules(),
}

supports[28] = { -- Floods of tears.
  frames = 44, climax = 26,
  sounds = { [8] = "spell" },
  poses = rig.alternate({ [5] = { squash = -0.06, face = "shock" } }, 9, 36, 3, {
    { tilt = -10, squash = 0.06, arm = 120, off_arm = -60, face = "sad" },
    { tilt = -4, arm = 60, off_arm = -120, face = "sad" } }),
  over = { burst("tears", { picture = "drop", at = 9, stagger = 2, count = 11, x = 30, y = 120, angle = 15, spread = 60,
    radius = 160, scale = 0.6 }),
    burst("more_tears", { picture = "drop", at = 10, stagger = 2, count = 10, x = -26, y = 120,
      angle = 165, spread = 60, radius = 120, scale = 0.6 }) },
}

return supports
