-- The motions that repeat: standing, running, and what a character does in the training room.
local effects = require "figure.effects"
local rig = require "figure.rig"
local rising = effects.rising

local function to_and_fro(frames, step, there, back)
  return rig.alternate({}, 0, frames, step, { there, back })
end

local function stride(side)
  return { lean = 9, squash = 0.03, arm = 30 + 45 * side, off_arm = -10 - 50 * side, leg = -42 * side,
    off_leg = 42 * side }
end
local IN_THE_AIR = { y = 11, lean = 9, tilt = -3, squash = -0.03, arm = 30, off_arm = -10 }

return {
  base_loop = { frames = 96, faces = { [0] = "face_normal", [70] = "face_blink", [74] = "face_normal" },
    poses = rig.alternate({}, 0, 96, 16, { {}, { squash = 0.025, bob = -2, tilt = 1.5, arm = 42, off_arm = -28 } }) },

  run00 = { frames = 16, poses = rig.alternate({}, 0, 16, 4, { stride(1), IN_THE_AIR, stride(-1), IN_THE_AIR }) },

  joy_loop = { frames = 18, poses = { [0] = { squash = 0.12, face = "happy", ease = "in" },
    [9] = { y = 44, squash = -0.06, arm = 130, off_arm = -130, leg = 20, off_leg = -20, face = "happy",
      ease = "out" } } },

  sad_loop = { frames = 40, poses = to_and_fro(40, 20, { lean = 10, tilt = 10, arm = 12, off_arm = 8, face = "sad" },
    { lean = 14, tilt = 14, squash = 0.05, arm = 14, off_arm = 12, face = "sad" }) },

  shock_loop = { frames = 6, poses = to_and_fro(6, 3, { x = -2, lean = -8, arm = 115, off_arm = -115, face = "shock" },
    { x = 2, lean = -8, arm = 105, off_arm = -105, face = "shock" }) },

  sleep_loop = { frames = 48, poses = to_and_fro(48, 24, { y = -40, spin = -84, prop = 0, face = "blink" },
    { y = -37, spin = -80, prop = 0, face = "blink" }),
    over = rising("snore", "sleep", 0, 48, { count = 3, x = -30, y = 100, width = 60, rise = 60, scale = 0.8 }) },

  lift_loop = { frames = 24, held = "dumbbell", off_held = "dumbbell",
    poses = to_and_fro(24, 12, { squash = 0.12, arm = 50, off_arm = -50, face = "strain" },
      { squash = -0.04, arm = 125, off_arm = -125, face = "angry" }) },

  study_loop = { frames = 40, held = "book",
    poses = to_and_fro(40, 20, { arm = 85, tilt = 7 }, { arm = 88, tilt = 14 }) },

  pose_loop = { frames = 40, held = "mirror",
    poses = to_and_fro(40, 20, { lean = -6, tilt = -8, arm = 105, off_arm = -140, face = "smug" },
      { lean = 6, tilt = 8, arm = 100, off_arm = -50, off_leg = -24, face = "starry" }),
    over = rising("glints", "sparkle", 0, 40, { color = effects.THUNDER, y = 110, rise = 40 }) },

  dream_loop = { frames = 40,
    poses = to_and_fro(40, 20, { lean = -7, tilt = -8, arm = -40, off_arm = 40, prop = 0, face = "love" },
      { lean = 7, tilt = 8, arm = -40, off_arm = 40, prop = 0, face = "love" }),
    over = rising("hearts", "heart", 0, 40, { count = 4, y = 140, rise = 70, scale = 0.7 }) },

  dance_loop = { frames = 16, held = "glow_stick", off_held = "glow_stick",
    poses = to_and_fro(16, 8, { x = 12, lean = 18, arm = 135, off_arm = 70, leg = 24, off_leg = -24, face = "happy" },
      { x = -12, lean = -18, arm = -70, off_arm = -135, leg = 24, off_leg = -24, face = "happy" }) },
}
