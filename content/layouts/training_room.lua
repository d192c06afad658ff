-- What the training room plays for each row of "traning": "traning_<id>", and its opening picture "traning_init_<id>".
-- An event is a command to the game (see TraningRoom.cpp): se sm bm sound; an ju at move the character; fc fi fs fo
-- are its balloon; sh shakes the screen; pz sets the character's drawing order.
local node, stage, ui = require "ui.node", require "training_stage", require "ui"

local W, HOME = stage.WIDTH, stage.HOME
local track = ui.track

local function set(path, values)
  local tracks = {}
  for _, property in ipairs { "visible", "x", "y", "scaleX", "scaleY", "rotation", "opacity", "picture" } do
    tracks[#tracks + 1] = values[property] ~= nil and track(path, property, { { 0, values[property] } })
  end
  return tracks
end

--- cues { frame, command, frame, command, ... }
local function cues(list)
  return ui.each(1, #list // 2, function(index) return ui.event(list[index * 2 - 1], list[index * 2]) end)
end

--- Swings a property `times` from one offset to the other and back.
local function sway(path, property, from, to, frames, times)
  return track(path, property, ui.each(0, times * 2, function(index)
    return { frames * index // (times * 2), index % 2 == 0 and from or to, "inOut" }
  end), true)
end

--- Rolls the picture past: it and its mirrored copy take turns in front.
local function rolling(frames)
  local half = frames // 2
  return {
    set("bg/bg_2", { visible = true }),
    track("bg", "x", { { 0, 0 }, { half - 0.01, -W }, { half, W, "step" }, { frames, 0 } }),
    track("bg/bg_2", "x", { { 0, W }, { half, -W, "step" } }),
  }
end

local function scenery(picture)
  return { set("bg", { picture = picture }), set("bg/bg_2", { picture = picture }) }
end

local function glory(rays, from, to)
  return {
    ui.spin(rays, { frames = to, degrees = 90 }),
    track(rays, "opacity", { { 0, 0 }, { from, 0 }, { from + 10, 255 }, { to - 12, 255 }, { to, 0 } }),
  }
end

local function shown(path, from, to)
  return track(path, "visible", { { 0, false }, { from, true, "step" }, { to, false, "step" } })
end

-- Each step: its length, where the character and the step's icon { x, y, scale } stand, and what happens.
-- `waiting` is what differs in the opening picture.
local steps = {}

steps[0] = { frames = 96, at = { 300, 62 }, icon = { 300, 316, 1.1 },
  waiting = { set("icon_head", { x = 150, y = 130 }), set("sweat_1", { opacity = 0 }) },
  cues { 0, "an_lift_loop", 2, "se_23", 46, "se_17", 50, "se_23", 90, "se_19", 90, "sh" },
  sway("icon", "y", -16, 16, 96, 2), sway("icon", "rotation", -7, 7, 96, 1),
  set("sweat_1", { scaleX = -1 }), sway("sweat_0", "opacity", 0, 255, 96, 2), sway("sweat_1", "opacity", 255, 0, 96, 2),
  sway("drink", "rotation", -5, 5, 96, 4),
}

steps[1] = { frames = 130, at = { 250, 84 }, icon = { 420, 204, 0.9 },
  cues { 0, "an_study_loop", 6, "fc_ふむふむ…", 8, "se_5", 40, "se_5", 64, "fo", 70, "fi_traning/idea.png", 70, "se_28",
    70, "ju" },
  sway("icon", "rotation", -4, 4, 130, 2), ui.shake("pile_1", { delay = 84, distance = 8, frames = 30 }),
}

steps[2] = { frames = 128, at = { 390, 70 }, icon = { 130, 128, 1.15, mirrored = true },
  cues { 0, "an_run00", 0, "se_25", 64, "se_25", 84, "ju", 84, "se_24" },
  rolling(128), sway("icon", "y", 0, 16, 128, 8), sway("icon", "x", 0, -60, 128, 1),
  track("pos", "x", { { 0, 390 }, { 64, 350, "inOut" }, { 128, 390, "inOut" } }),
  ui.each(0, 2, function(index)
    local dust, from = "dust_" .. index, index * 42
    return { set(dust, { scaleX = -1 }), shown(dust, from + 1, from + 40),
      track(dust, "x", { { from, 320 }, { from + 40, 170 } }), ui.fade_out(dust, { delay = from, frames = 40 }) }
  end),
}

steps[3] = { frames = 120, at = { 230, 80 }, icon = { 450, 228, 0.85 },
  cues { 0, "an_pose_loop", 10, "se_46", 56, "fc_キマった…！", 56, "se_29" },
  set("particle_1", { visible = true }), sway("spotlight", "rotation", -6, 6, 120, 1),
  ui.pulse("icon", { scale = 1.15, times = 2 }),
}

-- The game plays this one and the journey at a third of the speed.
steps[4] = { frames = 53, at = { 160, 84 }, icon = { 444, 298, 1.05 },
  cues { 0, "an_dream_loop", 1, "se_22", 6, "fs_random", 30, "fc_でへへ…", 30, "se_43" },
  ui.bob("dream", { frames = 53, distance = 8 }), ui.bob("icon", { frames = 53, distance = 12 }),
  sway("icon", "rotation", -8, 8, 53, 2), ui.blink("haze", { frames = 53, opacity = 130 }),
}

steps[5] = { frames = 140, at = { 190, 76 }, icon = { 450, 214, 0.7 },
  cues { 0, "an_shock_loop", 0, "bm_training.mp3", 4, "fc_うおおおっ！", 10, "se_17", 26, "se_17", 42, "se_17",
    58, "se_18", 80, "se_21", 80, "sh", 84, "an_joy_loop", 86, "fc_クリア！" },
  sway("icon", "x", -70, 70, 80, 2), track("icon", "x", { { 126, -70 }, { 140, -70 } }),
  track("icon", "scale", { { 80, 1 }, { 92, 0, "backIn" }, { 126, 0 }, { 140, 1, "backOut" } }),
  ui.blink("screen_light", { frames = 20, times = 7, opacity = 170 }),
}

steps[7] = { frames = 60, at = { 200, 50 }, icon = { 440, 278, 1.15 }, z = 5,
  cues { 0, "an_base_loop", 1, "se_42", 20, "an_joy_loop", 20, "fc_絶景だ〜！", 50, "an_base_loop" },
  scenery "traning/traning_bg_country.png", rolling(60),
  track("icon_head", "x", { { 0, 440 }, { 38, -70 }, { 38.01, 740, "step" }, { 60, 440 } }),
  ui.each(0, 4, function(index) return sway("strap_" .. index, "rotation", -10, 10, 60, 3) end),
  sway("lunch", "y", 0, 3, 60, 9),
}

steps[11] = { frames = 128, at = { 190, 56 }, icon = { 450, 350, 1 }, z = 5,
  waiting = set("particle_2", { visible = false }),
  cues { 0, "an_dance_loop", 0, "bm_training.mp3", 4, "fc_ハイ！ハイ！", 72, "fc_フッフー！", 72, "ju", 72, "se_29" },
  scenery "traning/traning_bg_live.png",
  set("pos_enemy", { visible = true }), set("particle_2", { visible = true }),
  ui.pulse("icon", { frames = 32, times = 4, scale = 1.18 }),
  ui.each(0, 2, function(index)
    local partner, side = "pos_enemy/chara_" .. index, index % 2 * 2 - 1
    return { sway("beam_" .. index, "rotation", 22 * side, -22 * side, 128, 2),
      sway(partner, "rotation", 12 * side, -12 * side, 128, 4), sway(partner, "y", 0, 14, 128, 8) }
  end),
}

steps[16] = { frames = 140, at = { 170, 80 }, icon = { 480, 250, 1 },
  cues { 0, "an_base_loop", 2, "fc_いっけー！", 4, "se_23", 62, "an_shock_loop", 62, "se_26", 66, "ju",
    96, "an_joy_loop", 96, "se_23" },
  track("icon_head", "x", { { 0, 480 }, { 30, 560, "inOut" }, { 80, 90, "inOut" }, { 140, 480, "inOut" } }),
  track("icon_head", "y", { { 0, 250 }, { 30, 370, "inOut" }, { 58, 250, "inOut" }, { 84, 380, "inOut" },
    { 140, 250, "inOut" } }),
  track("icon", "rotation", { { 0, 0 }, { 30, -20 }, { 70, 10 }, { 110, 360, "inOut" } }),
  sway("cone_0", "rotation", -6, 6, 140, 4), sway("cone_1", "rotation", 6, -6, 140, 4),
}

steps[18] = { frames = 130, at = { 180, 76 }, icon = { 480, 176, 1.2 },
  cues { 0, "an_cmd09", 84, "an_joy_loop", 84, "fc_奇跡の一枚！", 84, "se_46" },
  sway("icon", "rotation", -8, 8, 130, 3), ui.pulse("icon", { frames = 26, times = 5 }),
  track("flash", "opacity", { { 0, 0 }, { 72, 0 }, { 75, 150 }, { 92, 0 } }),
}

steps[19] = { frames = 160, at = { 220, 76 }, icon = { 420, 150, 1.35 },
  cues { 0, "an_base_loop", 6, "at", 42, "at", 70, "se_23", 96, "se_21", 96, "sh", 96, "an_joy_loop",
    100, "fc_成敗！" },
  ui.shake("icon", { delay = 24, frames = 14, times = 3, distance = 8 }),
  track("icon_head", "x", { { 70, 420 }, { 94, 720 }, { 140, 420, "step" } }),
  track("icon_head", "y", { { 70, 150 }, { 94, 520, "out" }, { 140, 520 }, { 160, 150, "bounceOut" } }),
  track("icon", "rotation", { { 70, 0 }, { 94, 720 } }),
  track("blast", "scale", { { 0, 0 }, { 94, 0 }, { 106, 1, "backOut" }, { 136, 1.08 }, { 148, 0, "in" } }),
}

steps[6] = { frames = 170, at = { 256, 84 }, icon = { 520, 110, 0.7 },
  cues { 0, "an_sleep_loop", 0, "bm_stop", 16, "se_16", 112, "se_45", 120, "an_shock_loop", 120, "ju",
    140, "an_joy_loop", 140, "fc_すっきり！" },
  track("night", "opacity", { { 0, 0 }, { 20, 255 }, { 90, 255 }, { 112, 0 } }),
  track("moon", "opacity", { { 0, 0 }, { 20, 255 }, { 90, 255 }, { 112, 0 } }),
  track("quilt", "opacity", { { 0, 0 }, { 1, 255 }, { 122, 255 }, { 136, 0 } }),
  track("quilt", "y", { { 118, 0 }, { 136, 90, "out" } }, true),
  ui.shake("icon", { delay = 108, frames = 10, times = 3, distance = 10 }),
}

steps[21] = { frames = 110, icon = { 430, 240, 1.1 },
  cues { 0, "an_base_loop", 4, "se_41", 64, "se_16", 64, "an_joy_loop", 66, "sm_voice_2.mp3" },
  glory("goods_rays", 2, 60), shown("particle_1", 62, 110),
  track("icon_head", "x", { { 42, 430 }, { 64, HOME[1], "in" } }),
  track("icon", "scale", { { 0, 1 }, { 20, 1.3, "backOut" }, { 42, 1.3 }, { 64, 0, "in" } }),
}

steps[22] = { frames = 100, icon = { 400, 150, 0.8 },
  cues { 0, "an_run00", 0, "se_25", 50, "an_base_loop", 54, "fc_ふぅ、ひと休み", 62, "se_31" },
  track("pos", "x", { { 0, -90 }, { 50, HOME[1], "out" } }),
  track("icon_head", "x", { { 0, -150 }, { 50, HOME[1] - 60, "out" }, { 76, 400 } }),
  track("icon_head", "y", { { 0, 210 }, { 50, 210 }, { 60, 330, "out" }, { 90, 150, "bounceOut" } }),
}

-- The next three can end in the power-up menu, which does not tidy the room: they leave it as they found it.
steps[23] = { frames = 120, icon = { 430, 250, 1.2 },
  cues { 0, "an_study_loop", 4, "se_22", 56, "an_joy_loop", 56, "se_52", 56, "fc_コツをつかんだ！", 119, "an_base_loop" },
  glory("menu_rays", 6, 120), shown("particle_2", 56, 120), ui.pop_in "icon", ui.pop_out("icon", { delay = 108 }),
}

steps[24] = { frames = 130, icon = { 450, 260, 1.2 },
  cues { 0, "an_cmd16", 2, "se_7", 60, "sh", 60, "se_52", 64, "an_joy_loop", 64, "fc_パワーアップ！",
    129, "an_base_loop" },
  glory("ability_rays", 4, 130), shown("particle_1", 4, 130), shown("particle_2", 60, 130),
  ui.pop_in("icon", { delay = 60, from = 2 }), ui.pop_out("icon", { delay = 118 }),
}

steps[25] = { frames = 70, icon = { 440, 240, 1.2 },
  cues { 0, "an_base_loop", 2, "se_59", 6, "fc_結果は…？", 24, "ju" },
  ui.pop_in "icon", sway("icon", "rotation", -8, 8, 56, 2), ui.pop_out("icon", { delay = 58 }),
}

-- A step may follow another at once, so each begins by putting everything in its place.
local function opening(id, step)
  local at, icon = step.at or HOME, step.icon
  local tracks = {
    ui.event(0, "pz_" .. (step.z or 1)),
    set("pos", { x = at[1], y = at[2] }),
    set("icon_head", { visible = true, x = icon[1], y = icon[2], scaleX = icon.mirrored and -icon[3] or icon[3],
      scaleY = icon[3] }),
    set("icon", { x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, opacity = 255 }),
    set("bg", { x = 0 }), set("bg/bg_2", { visible = false }), set("pos_enemy", { visible = false }),
    set("particle_1", { visible = false }), set("particle_2", { visible = false }),
  }
  for _, layer in ipairs { { "props", stage.BEHIND }, { "particle_0", stage.IN_FRONT } } do
    tracks[#tracks + 1] = set(layer[1], { visible = true })
    for other = 0, 25 do
      tracks[#tracks + 1] = layer[2][other] and set(layer[1] .. "/set_" .. other, { visible = other == id }) or false
    end
  end
  return tracks
end

local function first_frame(entries)
  return ui.each(1, #entries, function(index)
    local entry = entries[index]
    return entry.keys and track(entry.path, entry.property, { { 0, entry.keys[1][2] } }, entry.relative) or false
  end)
end

local animations = {}
for id, step in pairs(steps) do
  local entries = node.flatten({ opening(id, step), table.unpack(step) }, {}, getmetatable)
  animations["traning_" .. id] = { frames = step.frames, entries }
  animations["traning_init_" .. id] = { first_frame(entries), step.waiting }
end

ui.layout("TraningRoom.csb", ui.root { size = { stage.WIDTH, stage.HEIGHT }, stage.room {} }, animations)
