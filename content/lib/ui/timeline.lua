-- Tracks for a layout's animations, at 60 frames a second. An animation is a list of what these return.
-- The helpers take a node's path and { delay =, frames = }; the repeating ones also take `times`.
local node = require "ui.node"

local timeline = {}
local helpers = {}
timeline.helpers = helpers

local Entry = {}

local PROPERTIES = { x = true, y = true, scale = true, scaleX = true, scaleY = true, rotation = true, opacity = true,
  visible = true, color = true, picture = true }
local EASES = { linear = true, ["in"] = true, out = true, inOut = true, backIn = true, backOut = true,
  bounceOut = true, step = true }

--- `keys` is { { frame, value, ease }, ... }; the ease shapes the way into its key.
--- With `relative`, positions and rotations are added to the node's own, and scales multiply it.
function helpers.track(path, property, keys, relative)
  assert(PROPERTIES[property], ("a track cannot move %q"):format(property))
  assert(#keys > 0, "a track needs keys")
  for _, key in ipairs(keys) do
    assert(type(key[1]) == "number" and key[2] ~= nil, "a key is { frame, value, ease }")
    assert(key[3] == nil or EASES[key[3]], ("there is no ease %q"):format(key[3]))
  end
  return setmetatable({ path = path, property = property, keys = keys, relative = relative }, Entry)
end

function helpers.event(frame, name)
  return setmetatable({ event = { frame, name } }, Entry)
end

-- A relative track whose keys are timed in shares of the whole length.
local function shaped(path, property, options, default_frames, shape)
  options = options or {}
  local keys, frames = {}, options.frames or default_frames
  for pass = 0, (options.times or 1) - 1 do
    for _, key in ipairs(shape) do
      keys[#keys + 1] = { math.floor((options.delay or 0) + (pass + key[1]) * frames + 0.5), key[2], key[3] }
    end
  end
  return helpers.track(path, property, keys, true)
end

local function option(options, name, default)
  return options and options[name] or default
end

function helpers.fade_in(path, options)
  return shaped(path, "opacity", options, 12, { { 0, 0 }, { 1, 255 } })
end

function helpers.fade_out(path, options)
  return shaped(path, "opacity", options, 12, { { 0, 255 }, { 1, 0 } })
end

--- Grows from the scale `from` and overshoots a little. A `from` above 1 stamps the node down instead.
function helpers.pop_in(path, options)
  return {
    shaped(path, "scale", options, 16, { { 0, option(options, "from", 0.5) }, { 1, 1, "backOut" } }),
    shaped(path, "opacity", options, 16, { { 0, 0 }, { 0.4, 255 } }),
  }
end

function helpers.pop_out(path, options)
  return {
    shaped(path, "scale", options, 12, { { 0, 1 }, { 1, option(options, "to", 0.5), "backIn" } }),
    shaped(path, "opacity", options, 12, { { 0.5, 255 }, { 1, 0 } }),
  }
end

local SIDES = { left = { "x", -1 }, right = { "x", 1 }, top = { "y", 1 }, bottom = { "y", -1 } }

local function away(side, options)
  local axis = assert(SIDES[side], "a side is left, right, top or bottom")
  return axis[1], axis[2] * option(options, "distance", 160)
end

--- Fades in while it comes `distance` from the side `from`.
function helpers.slide_in(path, options)
  local property, offset = away(option(options, "from", "right"), options)
  return {
    shaped(path, property, options, 16, { { 0, offset }, { 1, 0, option(options, "ease", "out") } }),
    shaped(path, "opacity", options, 16, { { 0, 0 }, { 0.6, 255 } }),
  }
end

function helpers.slide_out(path, options)
  local property, offset = away(option(options, "to", "left"), options)
  return {
    shaped(path, property, options, 14, { { 0, 0 }, { 1, offset, option(options, "ease", "in") } }),
    shaped(path, "opacity", options, 14, { { 0.4, 255 }, { 1, 0 } }),
  }
end

local function there_and_back(rest, peak)
  return { { 0, rest }, { 0.5, peak, "inOut" }, { 1, rest, "inOut" } }
end

function helpers.pulse(path, options)
  return shaped(path, "scale", options, 60, there_and_back(1, option(options, "scale", 1.08)))
end

function helpers.bob(path, options)
  return shaped(path, "y", options, 60, there_and_back(0, option(options, "distance", 12)))
end

function helpers.blink(path, options)
  return shaped(path, "opacity", options, 60, there_and_back(255, option(options, "opacity", 70)))
end

function helpers.spin(path, options)
  return shaped(path, "rotation", options, 240, { { 0, 0 }, { 1, option(options, "degrees", 360) } })
end

function helpers.shake(path, options)
  local d = option(options, "distance", 12)
  local shape = { { 0, 0 }, { 0.15, d }, { 0.4, -d }, { 0.6, d / 2 }, { 0.8, -d / 2 }, { 1, 0 } }
  return shaped(path, "x", options, 18, shape)
end

--- Shows or hides a node from `frame` on; before it, it is the other way.
function helpers.show(path, frame, visible)
  visible = visible ~= false
  return helpers.track(path, "visible", { { 0, not visible }, { frame or 0, visible, "step" } })
end

function helpers.hide(path, frame)
  return helpers.show(path, frame, false)
end

--- Applies `helper` to each path, every one `gap` frames after the last.
function helpers.stagger(paths, helper, options)
  local entries = {}
  for index, path in ipairs(paths) do
    local delay = option(options, "delay", 0) + (index - 1) * option(options, "gap", 4)
    entries[index] = helper(path, setmetatable({ delay = delay }, { __index = options }))
  end
  return entries
end

local function absolute(value, property, target)
  if property == "x" or property == "y" or property == "rotation" then
    return value + (target[property] or 0)
  elseif property == "opacity" then
    return value * ((target.opacity or 0) > 0 and target.opacity / 255 or 1)
  elseif property:match("^scale") then
    return value * (target[property] or target.scaleX or 1)
  end
  return value
end

-- Of two keys on one frame the later value holds, and the way into the earlier one.
local function insert_key(keys, key)
  local index = #keys + 1
  while index > 1 and keys[index - 1][1] > key[1] do
    index = index - 1
  end
  local before = keys[index - 1]
  if before and before[1] == key[1] then
    before[2] = key[2]
  else
    table.insert(keys, index, key)
  end
end

--- The animation as the layout file holds it. It lasts `frames`, or until its last key.
--- With `external`, it is meant for nodes of another layout and its paths are not checked.
function timeline.resolve(name, animation, root, context)
  local tracks, events, track_of, last = {}, {}, {}, 1
  local entries = node.flatten({ animation }, {}, function(value) return getmetatable(value) == Entry end)
  assert(not animation.tracks, "list an animation's tracks in the animation itself, each made by ui.track")
  for _, entry in ipairs(entries) do
    if entry.event then
      assert(entry.event[1] <= (animation.frames or math.huge), ("an event comes after the end of %q"):format(name))
      events[#events + 1], last = entry.event, math.max(last, entry.event[1])
    else
      local target = node.find(root, entry.path) or animation.external and {}
      assert(target, ("the animation %q moves %q, which names no node"):format(name, entry.path))
      local id = entry.path .. " " .. entry.property
      if not track_of[id] then
        track_of[id] = { node = entry.path, property = entry.property, keys = {} }
        tracks[#tracks + 1] = track_of[id]
      end
      for _, key in ipairs(entry.keys) do
        local value = entry.relative and absolute(key[2], entry.property, target) or key[2]
        insert_key(track_of[id].keys, { key[1], value, key[3] })
        context.need(entry.property == "picture" and value)
        last = math.max(last, key[1])
      end
    end
  end
  table.sort(events, function(a, b) return a[1] < b[1] end)
  return { frames = animation.frames or last, tracks = tracks, events = events }
end

return timeline
