-- One constructor for each kind of node. Each takes { "name", property = value, ..., child, child }.
local art = require "art"
local node = require "ui.node"
local palette = require "palette"

local basics = {}

basics.WIDTH, basics.HEIGHT, basics.WIDE = 640, 1136, 854
basics.HEADER, basics.FOOTER = 100, 170
--- The box that a page has left between its banner and the footer.
basics.PAGE = { 16, 182, 608, 780 }

--- The root of a layout that is not a whole screen: a list row, a cell. Give it a size.
function basics.root(spec)
  return node.new("Node", spec, { at = 0, anchor = 0 })
end

function basics.screen(spec)
  return node.new("Node", spec, { at = 0, anchor = 0, size = { basics.WIDTH, basics.HEIGHT } })
end

--- Holds other nodes. With no place and no size it covers its parent, and scales about the middle.
function basics.group(spec)
  local properties = node.read(spec)
  for _, key in ipairs { "x", "y", "width", "height", "left", "right", "top", "bottom", "touch" } do
    if properties[key] then
      return node.new("Node", properties, { fills = key == "touch" })
    end
  end
  return basics.layer(properties)
end

--- As a group, but `at` is always its bottom-left corner, whatever the anchor.
function basics.layer(spec)
  return node.new("Layer", spec, { fills = true })
end

--- A plain rectangle of `fill` ("#rrggbbaa"), or a clear one. It covers its parent unless placed.
function basics.rect(spec)
  return node.new("Panel", spec, { fills = true })
end

--- A clear rectangle that takes touches. It covers its parent unless placed.
function basics.touch_area(spec)
  return node.new("Panel", spec, { fills = true, touch = true })
end

--- Shows `picture`, or `svg` (text, a list of texts, or a function of width and height) drawn at the node's size.
function basics.sprite(spec)
  return node.new("Sprite", spec)
end

function basics.image(spec)
  return node.new("Image", spec)
end

--- A button that is nothing but its `picture` or `svg`.
function basics.picture_button(spec)
  return node.new("Button", spec)
end

--- A colour `emoji`.
function basics.icon(spec)
  local properties = node.read(spec)
  local emoji = assert(node.take(properties, "emoji"), "an icon needs an emoji")
  local function draw(width, height)
    return art.emoji(emoji, width / 2, height / 2, math.min(width, height))
  end
  return node.new("Sprite", properties, { size = 48, svg = draw })
end

-- In a text, a `size` that is one number is the font's, `color` is the letters' and `tint` is the node's.
local function text_node(spec, color, outlined)
  local properties = node.read(spec)
  if type(spec) == "table" and type(spec.size) == "number" then
    properties.fontSize = spec.size
    properties.width, properties.height = spec.width, spec.height
    if spec.box then
      properties.width, properties.height = spec.box[3], spec.box[4]
    end
  end
  properties.textColor = node.take(properties, "color", properties.textColor)
  properties.color = node.take(properties, "tint")
  properties.text = tostring(properties.text or "")
  local size = properties.fontSize or 26
  local side = (properties.left and not properties.right and not (type(spec) == "table" and spec.box) and "left")
    or (properties.right and not properties.left and "right")
    or ({ [0] = "left", [1] = "right" })[properties.anchorX]
  if properties.x and not properties.width and not properties.anchorX then
    properties.anchorX = ({ left = 0, right = 1 })[properties.align]
  end
  -- A height is needed before the text is placed by its top or bottom edge.
  local boxed = properties.width or properties.left and properties.right
  if boxed and not properties.height and not (properties.top and properties.bottom) then
    properties.height, properties.wrap = math.ceil(size * 1.5), properties.wrap or false
  end
  if boxed and properties.shrink == nil then
    properties.shrink = true
  end
  return node.new("Text", properties, {
    font_size = size,
    text_color = color,
    outline = outlined and math.max(2, math.floor(size / 8 + 0.5)) or nil,
    outline_color = palette.ink,
    align = side or "center",
    valign = "center",
  })
end

--- Ink letters, for a light ground. With a width it is one line that shrinks to fit; with a height too it wraps.
function basics.text(spec)
  return text_node(spec, palette.ink, false)
end

--- The same in white with an ink outline, for any ground.
function basics.label(spec)
  return text_node(spec, palette.white, true)
end

function basics.bitmap_text(spec)
  return node.new("BitmapText", spec, { font = "fonts/ui_font.fnt", text = "0" })
end

--- A bare LoadingBar with a picture of its own; `gauge` is the finished one.
function basics.bar(spec)
  return node.new("LoadingBar", spec, { percent = 100 })
end

--- A ListView. It covers its parent unless placed.
function basics.list(spec)
  return node.new("ListView", spec, { "list", fills = true, spacing = 8, padding = 8, centered = true })
end

function basics.pages(spec)
  return node.new("PageView", spec, { fills = true })
end

function basics.particles(spec)
  return node.new("Particles", spec)
end

--- The results of `make(i)` for i from `first` to `last`: children, tracks or paths.
function basics.each(first, last, make)
  local results = {}
  for index = first, last do
    results[#results + 1] = make(index)
  end
  return results
end

--- The results of `make(i, at)` for i from 0, in rows from the top left:
--- { count =, columns = (all by default), step = { across, down }, center = { x, y } }.
function basics.grid(grid, make)
  local columns = grid.columns or grid.count
  local rows = math.ceil(grid.count / columns)
  local step = type(grid.step) == "table" and grid.step or { grid.step, grid.step }
  return basics.each(0, grid.count - 1, function(index)
    return make(index, {
      grid.center[1] + (index % columns - (columns - 1) / 2) * step[1],
      grid.center[2] - (index // columns - (rows - 1) / 2) * step[2],
    })
  end)
end

return basics
