-- The skeleton that every character shares, and the way its motions are written: as poses at frames.
local figure = require "figure"
local motion = require "motion"
local part = motion.part

local rig = {}

rig.EXPRESSIONS = { "normal", "blink", "happy", "angry", "strain", "smug", "shock", "sad", "starry", "love" }

--- Where the other team stands, seen from a member that has stepped forward.
rig.TARGET_X, rig.TARGET_Y = 175, 90

-- What a pose leaves out is as it is here. Limbs swing forward by degrees; `spin` turns the whole body about its
-- middle, `lean` the upper body and `tilt` the head, all clockwise; `turn` -1 faces away; `prop` is the prop's scale.
local REST = {
  x = 0, y = 0, spin = 0, squash = 0, turn = 1, size = 1, opacity = 1, lean = 0, tilt = 0, bob = 0,
  arm = 35, off_arm = -22, leg = 0, off_leg = 0, prop = 1, face = "normal",
}
local WAIST = 90

-- Keys of one value worked out from each pose, or just the value if it never changes.
local function follow(poses, value_of)
  local keys, first, varies = {}, nil, false
  for frame, pose in pairs(poses) do
    local value = value_of(pose)
    keys[frame] = { value, type(value) == "number" and (pose.ease or "inout") or nil }
    first = first or value
    varies = varies or value ~= first
  end
  return varies and keys or first
end

local function filled(poses)
  local full = {}
  for frame, pose in pairs(poses) do
    for field in pairs(pose) do assert(REST[field] or field == "ease", "no such field in a pose: " .. field) end
    full[frame] = setmetatable({}, { __index = function(_, field) return pose[field] or REST[field] end })
  end
  return full
end

local function skeleton(poses, held, off_held, faces)
  local joints = figure.JOINTS
  local function track(field, factor, offset)
    return follow(poses, function(pose) return pose[field] * (factor or 1) + (offset or 0) end)
  end
  -- The legs go between what hangs behind and the torso, so the upper body is there twice.
  local function upper(name, children)
    return part(name, { y = joints.hip_y - WAIST, rotation = track("lean"), children })
  end
  local function neck(name, children)
    return part(name, { y = track("bob", 1, joints.neck_y - joints.hip_y), rotation = track("tilt"), children })
  end
  local function on_neck(name, picture)
    return part(name, { y = joints.head_y - joints.neck_y, picture = picture or name })
  end
  local function leg(name, side)
    return part(name, { x = side * joints.leg_x, y = joints.hip_y - WAIST, rotation = track(name, -1),
      picture = "leg" })
  end
  local function arm(name, side, picture, scale)
    return part(name, {
      x = side * joints.shoulder_x, y = joints.shoulder_y - joints.hip_y, rotation = track(name, -1), picture = "arm",
      picture and part(name .. "_held", { y = -joints.hand - 10, rotation = track(name), scale = scale,
        picture = picture }),
    })
  end

  return {
    part("shadow", { x = track("x"), picture = "shadow", opacity = track("opacity"),
      scale = follow(poses, function(pose) return pose.size * math.max(0.4, 1 - pose.y / 300) end) }),
    part("body", {
      x = track("x"), y = track("y"), opacity = track("opacity"),
      scale_x = follow(poses, function(pose) return pose.size * pose.turn * (1 + pose.squash) end),
      scale_y = follow(poses, function(pose) return pose.size * (1 - pose.squash) end),
      part("waist", {
        y = WAIST, rotation = track("spin"),
        upper("upper_rear", { neck("neck_rear", { on_neck("mane") }), part("back", { picture = "back" }) }),
        leg("off_leg", -1),
        leg("leg", 1),
        upper("upper", {
          part("torso", { picture = "torso" }),
          neck("neck", {
            on_neck("head"),
            on_neck("face", faces or follow(poses, function(pose) return "face_" .. pose.face end)),
            on_neck("hair"),
          }),
          arm("off_arm", -1, off_held),
          arm("arm", 1, held or "prop", track("prop")),
        }),
      }),
    }),
  }
end

--- Adds the motion "chara_anim/<name>". `act` has frames and poses, and may have: events; under and over (parts behind
-- and before the figure); held and off_held (pictures in the hands); faces (picture keys, in place of the poses').
-- It starts at rest unless it says otherwise, and ends as it started.
function rig.motion(pack, name, act)
  act.poses[0] = act.poses[0] or {}
  act.poses[act.frames] = act.poses[act.frames] or act.poses[0]
  pack:motion("chara_anim/" .. name, act.frames, {
    -- The game mirrors and centres a figure by the x of these two, so they stay put.
    part("root", {
      part("center", { y = WAIST }),
      act.under or {},
      skeleton(filled(act.poses), act.held, act.off_held, act.faces),
      act.over or {},
    }),
    events = act.events,
  })
end

--- Adds to `poses` the poses of `cycle` in turn, one every `step` frames from `from` to `to`.
function rig.alternate(poses, from, to, step, cycle)
  for i = 0, (to - from) // step do poses[from + i * step] = cycle[i % #cycle + 1] end
  return poses
end

--- Draws a look's pieces into a pack.
function rig.dress(pack, look)
  local pieces, names = figure.pieces(look, rig.EXPRESSIONS), {}
  for name in pairs(pieces) do names[#names + 1] = name end
  table.sort(names)
  for _, name in ipairs(names) do pack:picture(name, pieces[name].box, pieces[name].svg) end
end

return rig
