-- Descriptions of nodes, and how they become the nodes of a layout file: checked, placed in their parent, and dressed.
local node = {}

local Description = {}

local function set_of(...)
  local set = {}
  for word in table.concat({ ... }, " "):gmatch("%S+") do
    set[word] = true
  end
  return set
end

local COMMON = "name x y width height left right top bottom anchorX anchorY scaleX scaleY rotation opacity color "
  .. "visible tag z clip ignoresClips fills overlay"
local WIDGET = "touch swallow"
local PICTURE = "picture slice additive flipX svg skin"
local LABEL = "text font align valign shrink wrap"
local LIST = "horizontal spacing padding centered"
local PROPERTIES = {
  Node = set_of(COMMON, WIDGET),
  Layer = set_of(COMMON),
  Panel = set_of(COMMON, WIDGET, "fill"),
  Sprite = set_of(COMMON, WIDGET, PICTURE),
  Image = set_of(COMMON, WIDGET, PICTURE),
  Button = set_of(COMMON, WIDGET, PICTURE, "disabledPicture"),
  LoadingBar = set_of(COMMON, WIDGET, PICTURE, "percent reverse"),
  Text = set_of(COMMON, WIDGET, LABEL, "fontSize lineSpacing textColor outline outlineColor"),
  BitmapText = set_of(COMMON, WIDGET, LABEL),
  ListView = set_of(COMMON, WIDGET, LIST),
  PageView = set_of(COMMON, WIDGET, LIST),
  EditBox = set_of(COMMON, WIDGET, "fontSize textColor placeholder maxLength"),
  Particles = set_of(COMMON, "file additive"),
}
local NUMBERS = set_of("x y width height left right top bottom anchorX anchorY scaleX scaleY rotation opacity tag z",
  "percent fontSize lineSpacing outline spacing padding maxLength")
local COLORS = set_of("color textColor outlineColor fill")
local CHOICES = { align = set_of("left center right"), valign = set_of("top center bottom") }
local ONLY_WHILE_BAKING = set_of("left right top bottom fills overlay svg skin children")

local AXES = {
  { position = "x", length = "width", anchor = "anchorX", low = "left", high = "right" },
  { position = "y", length = "height", anchor = "anchorY", low = "bottom", high = "top" },
}

-- A shorthand holds one value for each of these, or one number for all of them.
local SHORTHANDS = {
  at = { "x", "y" },
  size = { "width", "height" },
  box = { "left", "bottom", "width", "height" },
  inset = { "left", "top", "right", "bottom" },
  anchor = { "anchorX", "anchorY" },
  scale = { "scaleX", "scaleY" },
}

local function camel_case(key)
  return (key:gsub("_(%l)", string.upper))
end

--- Appends the entries of `list` to `into`, opening nested lists and skipping nil and false.
function node.flatten(list, into, is_item)
  local last = 0
  for key in pairs(list) do
    last = math.type(key) and math.max(last, key) or last
  end
  for index = 1, last do
    local entry = list[index]
    if entry and is_item(entry) then
      into[#into + 1] = entry
    elseif type(entry) == "table" then
      node.flatten(entry, into, is_item)
    elseif entry then
      error(("%q does not belong in this list"):format(tostring(entry)), 0)
    end
  end
  return into
end

local function is_description(value)
  return getmetatable(value) == Description
end

--- Spells out what a layout wrote: a leading name, shorthands, snake_case, and children in the list part.
function node.read(spec)
  spec = type(spec) == "table" and spec or { spec }
  local properties, listed = {}, {}
  for key, value in pairs(spec) do
    if key == 1 and type(value) == "string" then
      properties.name = value
    elseif math.type(key) then
      listed[key] = value
    elseif not SHORTHANDS[key] and key ~= "children" then
      properties[camel_case(key)] = value
    end
  end
  for _, shorthand in ipairs { "at", "size", "box", "inset", "anchor", "scale" } do
    local value = spec[shorthand]
    for index, key in ipairs(value and SHORTHANDS[shorthand] or {}) do
      properties[key] = properties[key] or (type(value) == "table" and value[index] or value)
    end
  end
  properties.children = node.flatten({ spec.children or false, listed }, {}, is_description)
  return properties
end

--- Removes an option of a component from `properties` and returns it.
function node.take(properties, key, default)
  local value = properties[key]
  properties[key] = nil
  if value == nil then
    return default
  end
  return value
end

local function check(kind, key, value)
  if not PROPERTIES[kind][key] then
    return ("a %s has no property %q"):format(kind, key)
  elseif NUMBERS[key] and type(value) ~= "number" then
    return ("%s must be a number"):format(key)
  elseif COLORS[key] and not (tostring(value):match("^#%x+$") and (#value == 7 or #value == 9)) then
    return ('%s must be "#rrggbb"'):format(key)
  elseif CHOICES[key] and not CHOICES[key][value] then
    return ("%s cannot be %q"):format(key, value)
  end
end

--- Describes a node. `defaults` gives what `spec` leaves open, and the children that come before its own.
function node.new(kind, spec, defaults)
  local given, merged = node.read(spec), node.read(defaults or {})
  for _, axis in ipairs(AXES) do
    if given[axis.position] or given[axis.low] or given[axis.high] then
      merged[axis.position], merged[axis.low], merged[axis.high] = nil, nil, nil
    elseif given[axis.length] and merged[axis.low] and merged[axis.high] then
      merged[axis.low], merged[axis.high] = nil, nil
    end
  end
  if given.picture or given.svg then
    merged.skin, merged.picture, merged.svg, merged.slice, merged.disabledPicture = nil, nil, nil, nil, nil
  end
  local children = node.flatten(node.take(given, "children"), node.take(merged, "children"), is_description)
  for key, value in pairs(given) do
    merged[key] = value
  end
  for key, value in pairs(merged) do
    local fault = check(kind, key, value)
    if fault then
      error(("%s: %s"):format(merged.name or kind, fault), 0)
    end
  end
  merged.type, merged.children = kind, children
  return setmetatable(merged, Description)
end

local function place(result, description, parent, axis)
  local position, length = description[axis.position], description[axis.length]
  local low, high, room = description[axis.low], description[axis.high], parent[axis.length]
  local is_point = parent.type == "Node" or parent.type == "Layer"
  if not room and not is_point and not position and (high or not low) then
    error(("%s is placed within %s, which has no size"):format(result.name or result.type, parent.name), 0)
  end
  room = room or 0
  if low and high then
    length = room - low - high
  elseif not length and description.fills and not position and room > 0 then
    length = room - (low or high or 0)
  end
  local anchor = description[axis.anchor] or (length and 0.5) or (low and 0) or (high and 1) or 0.5
  local extent = length or 0
  local start = position and position - anchor * extent or low or (high and room - high - extent) or (room - extent) / 2
  result[axis.length], result[axis.anchor] = length, anchor
  result[axis.position] = result.type == "Layer" and (position or start) or start + anchor * extent
end

local function dress(result, description, context)
  if description.skin then
    description.skin(result)
  elseif description.svg then
    assert(result.width and result.height, "a node drawn from svg needs a size")
    result.picture = context.draw(result, description.svg)
  end
  for _, key in ipairs { "picture", "disabledPicture", "font", "file" } do
    context.need(result[key])
  end
end

--- The node as the layout file holds it. `context` has draw(node, svg), need(file) and the list `overlays`.
function node.resolve(description, parent, context)
  local result = {}
  for key, value in pairs(description) do
    if not ONLY_WHILE_BAKING[key] then
      result[key] = value
    end
  end
  for _, axis in ipairs(AXES) do
    place(result, description, parent, axis)
  end
  dress(result, description, context)
  node.add_children(result, description.children, context)
  if description.overlay then
    table.insert(context.overlays, { node = result, describe = description.overlay })
  end
  return result
end

function node.add_children(parent, descriptions, context)
  local taken = {}
  for _, description in ipairs(descriptions) do
    local name = description.name
    if name then
      assert(not taken[name], ("%s has two children named %q"):format(parent.name or parent.type, name))
      taken[name] = true
    end
    parent.children = parent.children or {}
    table.insert(parent.children, node.resolve(description, parent, context))
  end
end

local function child_named(parent, name)
  for _, child in ipairs(parent.children or {}) do
    if child.name == name then
      return child
    end
  end
end

local function descendant_named(parent, name)
  local queue = { parent }
  for _, each in ipairs(queue) do
    for _, child in ipairs(each.children or {}) do
      if child.name == name then
        return child
      end
      queue[#queue + 1] = child
    end
  end
end

--- Finds a resolved node as a timeline does: the first name at the least depth, the others as children.
function node.find(root, path)
  local found, search = root, descendant_named
  for name in path:gmatch("[^/]+") do
    found, search = found and search(found, name), child_named
  end
  return found
end

--- Where the bottom-left corner of the resolved node `target` lies in `root`, scale and rotation aside.
function node.origin(root, target)
  if root == target then
    return 0, 0
  end
  for _, child in ipairs(root.children or {}) do
    local x, y = node.origin(child, target)
    if x then
      local share = child.type == "Layer" and 0 or 1
      return x + child.x - share * child.anchorX * (child.width or 0),
        y + child.y - share * child.anchorY * (child.height or 0)
    end
  end
end

return node
