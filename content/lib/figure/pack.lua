-- The characters' animation packs. The hero's holds every motion and effect; the others only dress it differently.
local effects = require "figure.effects"
local motion = require "motion"
local rig = require "figure.rig"

local packs = {}

local function file_of(id)
  return ("chara%03d/ota_chara_anim%03d.ssbp"):format(id, id)
end

local SOUND_KEYS = { wind_up = "se_0", swing = "se_1", shot = "se_2", spell = "se_3", finish = "se_4" }

-- Gives a card motion its keys: the card's sounds, and a row of "animehit" for each share of the damage.
local function add_keys(act)
  act.events = {}
  for frame, sound in pairs(act.sounds) do act.events[frame] = { SOUND_KEYS[sound] } end
  for frame, percent in pairs(act.hits or { [act.climax] = 100 }) do
    act.events[frame] = act.events[frame] or {}
    table.insert(act.events[frame], "hit_" .. percent)
  end
end

local function add_bursts(act)
  local color = act.color or effects.THUNDER
  act.over = { act.over or {} }
  for frame = 0, act.frames do
    local percent = act.hits[frame]
    if percent then
      table.insert(act.over, effects.hit("hit" .. frame, frame, percent / 100, color, act.debris))
    end
  end
end

function packs.bake_hero(look)
  local pack = motion.pack(file_of(0))
  rig.dress(pack, look)
  effects.draw(pack)
  for name, act in pairs(require "figure.loops") do rig.motion(pack, name, act) end
  for _, group in ipairs { (require "figure.attacks"), (require "figure.supports") } do
    for number, act in pairs(group) do
      add_keys(act)
      if act.hits then add_bursts(act) end
      rig.motion(pack, ("cmd%02d"):format(number), act)
    end
  end
  pack:bake()
end

function packs.bake(id, look)
  local pack = motion.pack(file_of(id), { base = file_of(0) })
  rig.dress(pack, look)
  pack:bake()
end

return packs
