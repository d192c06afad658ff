-- Writes animation packs (".ssbp").
--
--   local motion = require "motion"
--   local part = motion.part
--   local pack = motion.pack("coin_anim/coin_anim.ssbp")
--   pack:picture("coin", { 64, 64 }, '<circle r="30" fill="gold"/>')
--   pack:motion("coin/toss", 20, {
--     part("coin", { picture = "coin", y = { [0] = 0, [10] = { 80, "out" }, [20] = { 0, "in" } },
--       part("face") }),
--     motion.burst("glint", { picture = "coin", at = 10, count = 8, radius = 90 }),
--     events = { [10] = "se_0" },
--   })
--   pack:bake()
--
-- A motion lasts a number of frames, 30 to the second. Parts stand in a tree, with y up and rotation in degrees
-- clockwise; later parts are drawn over earlier ones. The game finds a part by name and may hang nodes on it.
--
-- A part's attributes are x, y, rotation, scale (or scale_x and scale_y), opacity (0 to 1), color ("#rrggbb"),
-- visible, picture and z (below 0: behind its parent's picture), and the fixed flag `additive`. Each is one value or
-- a table of keys: `[frame] = value`, or `[frame] = { value, easing }` with the easing that leads to that key.
-- A field `ease` beside the keys sets their default. The first value holds before the first key, the last after.
-- Easings: linear, step, in, out, inout, back, bounce, elastic.
local motion = {}

local NUMBERS = { "x", "y", "rotation", "scale_x", "scale_y", "opacity", "z" }
local OTHER_FIELDS = { name = true, scale = true, color = true, visible = true, picture = true, additive = true,
  particle = true }
for _, attribute in ipairs(NUMBERS) do OTHER_FIELDS[attribute] = true end

local function round(value)
  local rounded = math.floor(value * 1000 + 0.5) / 1000
  return math.tointeger(rounded) or rounded
end

local function sorted_frames(keys)
  local frames = {}
  for frame in pairs(keys) do
    if type(frame) == "number" then frames[#frames + 1] = frame end
  end
  table.sort(frames)
  return frames
end

-- One value stays as it is; keys become a list of { frame, value, easing }.
local function track(keys, convert)
  if keys == nil then return nil end
  if type(keys) ~= "table" then return convert(keys) end
  local list = {}
  for _, frame in ipairs(sorted_frames(keys)) do
    local value, ease = keys[frame], keys.ease
    if type(value) == "table" then value, ease = value[1], value[2] end
    list[#list + 1] = { round(frame), convert(value), ease }
  end
  return list
end

local function channel(index)
  return function(color) return tonumber(color:sub(2 * index, 2 * index + 1), 16) end
end

local function flatten(items, parent, parts)
  for _, item in ipairs(items) do
    if item.name == nil then
      flatten(item, parent, parts)
    else
      for field in pairs(item) do
        assert(type(field) == "number" or OTHER_FIELDS[field], ("part %s: unknown field %s"):format(item.name, field))
      end
      local part = { name = item.name, parent = parent, additive = item.additive, particle = item.particle }
      for _, attribute in ipairs(NUMBERS) do part[attribute] = track(item[attribute], round) end
      part.scale_x = part.scale_x or track(item.scale, round)
      part.scale_y = part.scale_y or track(item.scale, round)
      for index, name in ipairs { "red", "green", "blue" } do part[name] = track(item.color, channel(index)) end
      part.visible = track(item.visible, function(shown) return shown and 1 or 0 end)
      part.picture = track(item.picture, tostring)
      parts[#parts + 1] = part
      flatten(item, #parts - 1, parts)
    end
  end
  return parts
end

-- Events are `[frame] = text`, or `[frame] = { text, text, integer = n }` for several or for a number.
local function event_list(events)
  local list = {}
  for _, frame in ipairs(sorted_frames(events)) do
    local texts = type(events[frame]) == "table" and events[frame] or { events[frame] }
    for _, text in ipairs(texts) do list[#list + 1] = { frame = frame, text = text, integer = texts.integer } end
  end
  return #list > 0 and list or nil
end

--- A part. The list entries of `fields` are its children: parts, or lists of parts.
function motion.part(name, fields)
  local part = { name = name }
  for field, value in pairs(fields or {}) do part[field] = value end
  return part
end

--- Keys that swing from `a` to `b` and back, `times` times (default once) over `frames`.
function motion.swing(a, b, frames, times)
  local keys, halves = { ease = "inout" }, 2 * (times or 1)
  for i = 0, halves do keys[frames * i / halves] = i % 2 == 0 and a or b end
  return keys
end

--- Keys that go from `a` at frame `from` to `b` at frame `to`.
function motion.tween(from, a, to, b, ease)
  return { [from] = a, [to] = { b, ease or "linear" } }
end

--- Keys for `visible` that show a part from frame `from` until frame `to`.
function motion.during(from, to)
  local keys = { [0] = false, [to] = false }
  keys[from] = true
  return keys
end

--- Opacity keys that fade in at `from` and are gone at `to`, each fade taking `fade` frames (default 3).
function motion.fade(from, to, fade)
  fade = math.min(fade or 3, (to - from) / 2)
  return { [from] = 0, [from + fade] = 1, [to - fade] = 1, [to] = 0 }
end

--- A number in [0, 1) that looks random but is the same at every bake.
function motion.scatter(index, salt)
  return (math.sin(index * 12.9898 + (salt or 0) * 78.233) * 43758.5453) % 1
end

--- Particles that fly out of a point and fade.
-- Options: picture (or a list, used in turn), at (frame), life (frames), count, x, y, radius, scale, spin (degrees),
-- angle and spread (degrees anticlockwise from the right; default all round), stagger (frames between two),
-- inward (they gather in place of scattering), color, additive.
function motion.burst(name, options)
  local count, life = options.count or 8, options.life or 12
  local x, y, size = options.x or 0, options.y or 0, options.scale or 1
  local pictures = type(options.picture) == "table" and options.picture or { options.picture }
  local parts = {}
  for i = 1, count do
    local from = (options.at or 0) + (i - 1) * (options.stagger or 0)
    local to = from + life
    local turn = options.stagger and (i * 0.618) % 1 or (i - 0.8 + 0.6 * motion.scatter(i, 1)) / count
    local angle = math.rad((options.angle or 90) + (turn - 0.5) * (options.spread or 360))
    local reach = (options.radius or 80) * (0.7 + 0.3 * motion.scatter(i, 2))
    local function path(centre, offset)
      if options.inward then return motion.tween(from, centre + offset, to, centre, "in") end
      return motion.tween(from, centre, to, centre + offset, "out")
    end
    local own_size = size * (0.7 + 0.5 * motion.scatter(i, 3))
    parts[i] = motion.part(name .. i, {
      picture = pictures[(i - 1) % #pictures + 1], particle = true, additive = options.additive, color = options.color,
      visible = motion.during(from, to),
      x = path(x, reach * math.cos(angle)),
      y = path(y, reach * math.sin(angle)),
      rotation = options.spin and motion.tween(from, 0, to, options.spin * (i % 2 == 0 and 1 or -1)),
      scale = { [from] = own_size * 0.5, [from + life * 0.3] = own_size, [to] = own_size * 0.6 },
      opacity = motion.tween(from + life * 0.6, 1, to, 0),
    })
  end
  return parts
end

local Pack = {}
Pack.__index = Pack

--- A new pack. Options: size = { w, h } (the player's content size), density (pixels to the point of its own
-- pictures, default 1), base (the file of a pack whose motions and pictures this one has too).
function motion.pack(file, options)
  options = options or {}
  return setmetatable({ file = file, options = options, drawings = {}, pictures = {}, motions = {} }, Pack)
end

--- Draws a picture on the pack's sheet. The SVG's point (0, 0) lands on the part's position.
-- `box` is { w, h } around that point, or { left, top, w, h }.
function Pack:picture(name, box, svg)
  local left, top, w, h = table.unpack(box)
  if not w then left, top, w, h = -left / 2, -top / 2, left, top end
  local density = self.options.density or 1
  local width, height = math.ceil(w * density), math.ceil(h * density)
  self.drawings[#self.drawings + 1] = {
    name = name, w = width, h = height,
    svg = ('<g transform="scale(%g) translate(%g %g)">%s</g>'):format(density, -left, -top, svg),
  }
  self.pictures[name] = {
    pivot = { round(-left * density / width), round(1 + top * density / height) }, scale = 1 / density,
  }
end

--- Uses a picture file baked elsewhere. `pivot` is { x, y } as shares from its bottom left (default the centre).
function Pack:image(name, file, pivot)
  self.pictures[name] = { image = file, pivot = pivot }
end

--- Adds the motion "group/name". `body` lists its parts and may have the fields `events` and `fps`.
function Pack:motion(name, frames, body)
  assert(not self.motions[name], "motion defined twice: " .. name)
  self.motions[name] = {
    frames = frames, fps = body.fps, parts = flatten(body, nil, {}), events = event_list(body.events or {}),
  }
end

--- Writes the pack and, beside it, its sheet.
function Pack:bake()
  local needs = { self.options.base }
  for _, picture in pairs(self.pictures) do needs[#needs + 1] = picture.image end
  if #self.drawings > 0 then
    local sheet = bake.sheet((self.file:gsub("%.ssbp$", ".png")), self.drawings)
    for name, frame in pairs(sheet.frames) do
      self.pictures[name].image = sheet.image
      self.pictures[name].rect = { frame.x, frame.y, frame.w, frame.h }
    end
  end
  bake.json(self.file, {
    base = self.options.base, size = self.options.size,
    pictures = next(self.pictures) and self.pictures, motions = next(self.motions) and self.motions,
  }, needs)
end

return motion
