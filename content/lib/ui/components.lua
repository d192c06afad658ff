-- Finished pieces in the game's look. Each takes what a node takes, and the options named in its comment.
-- Where a piece has a text, `text` fills it, `label` names it and `font_size` sizes it.
local basics = require "ui.basics"
local node = require "ui.node"
local palette = require "palette"
local skins = require "ui.skins"

local take = node.take

local components = {}

local LIGHT_STYLES = { cream = true, white = true, pale_sky = true, glass = true, sand = true, lilac = true }

local function plate_skin(style, radius)
  return function(result)
    assert(result.width and result.height, ("%s needs a size"):format(result.name or "a plate"))
    result.picture, result.slice = skins.plate(style, math.min(radius, result.width / 2, result.height / 2))
  end
end

-- The text of a piece: in ink on a light style, else outlined.
local function caption(properties, style, defaults)
  defaults.name = take(properties, "label", defaults.name or "text")
  defaults.text = take(properties, "text", defaults.text)
  defaults.size = take(properties, "fontSize", defaults.size)
  defaults.color = take(properties, "textColor", defaults.color)
  return (LIGHT_STYLES[style] and basics.text or basics.label)(defaults)
end

local function plated(kind, properties, style, radius, defaults)
  defaults.skin = plate_skin(take(properties, "style", style), take(properties, "radius", radius))
  return node.new(kind, properties, defaults)
end

--- A rounded board: `style`, `radius`. It covers its parent unless placed.
function components.panel(spec)
  return plated("Image", node.read(spec), "cream", 26, { fills = true })
end

--- A tinted area without an outline, to set something off inside a panel.
function components.well(spec)
  return plated("Image", node.read(spec), "sand", 16, { fills = true })
end

--- The board of a list row, which takes touches. It covers its parent unless placed.
function components.row(spec)
  return plated("Button", node.read(spec), "cream", 20, { fills = true })
end

--- The square behind an icon, which takes touches. The style "frame" is an outline to lay over one.
function components.cell(spec)
  return plated("Button", node.read(spec), "pale_sky", 16, { size = 108 })
end

--- `style` (confirm, cancel, sky, sun, violet, green, orange, red, cream), `emoji`, and the child "text".
function components.button(spec)
  local properties = node.read(spec)
  local style, emoji = take(properties, "style", "confirm"), take(properties, "emoji")
  local height = properties.height or 84
  local margin, icon = math.floor(height / 5), math.floor(height * 0.52)
  return node.new("Button", properties, {
    size = { 228, height },
    skin = function(result)
      result.picture, result.slice = skins.button(style, result.height)
      result.disabledPicture = result.disabledPicture or skins.button("disabled", result.height)
    end,
    emoji and basics.icon { "icon", emoji = emoji, size = icon, left = margin, y = height / 2 + 2 },
    caption(properties, style, {
      size = math.min(34, math.floor(height * 0.2 + 12)),
      left = margin + (emoji and icon or 0), right = margin, top = 0, bottom = 5, wrap = false,
    }),
  })
end

--- A white disc with an `emoji` as its child "icon", and "text" across its foot.
function components.round_button(spec)
  local properties = node.read(spec)
  local side = properties.width or 88
  local emoji = take(properties, "emoji")
  return node.new("Button", properties, {
    size = side,
    picture = "ui/round.png",
    emoji and basics.icon { "icon", emoji = emoji, size = math.floor(side * 0.62) },
    caption(properties, nil, { size = 20, y = 0 }),
  })
end

--- "tutorial_button", which tells the last tutorial story again. It stands over the highlights.
function components.replay_button(spec)
  local button = { "tutorial_button", emoji = "💬", text = "もう一度", z = 1 }
  for key, value in pairs(spec) do
    button[key] = value
  end
  return components.round_button(button)
end

--- "return_button" with the child "title", at the right end of the banner's row.
function components.return_button(spec)
  local properties = node.read(spec)
  return node.new("Button", properties, {
    "return_button", size = { 156, 64 }, at = { 550, 1000 },
    skin = function(result) result.picture, result.slice = skins.button("violet", result.height) end,
    basics.sprite { picture = "ui/chevron.png", size = { 20, 26 }, left = 18, y = (properties.height or 64) / 2 + 2 },
    caption(properties, nil, { name = "title", text = "戻る", size = 25, inset = { 40, 0, 16, 5 }, wrap = false }),
  })
end

--- A square-cornered button for a row of choices: `selected`, and the child "text".
--- The game switches it between "ui/plate_cream_16.png" and "ui/plate_sun_16.png".
function components.tab(spec)
  local properties = node.read(spec)
  local style = take(properties, "selected") and "sun" or "cream"
  return plated("Button", properties, style, 16, {
    size = { 148, 64 },
    caption(properties, "cream", { size = 24, inset = { 10, 0, 10, 0 }, wrap = false }),
  })
end

--- "title" with the child "text", astride the top edge of its parent.
function components.title_tab(spec)
  local properties = node.read(spec)
  return plated("Image", properties, "sky", 34, {
    "title", size = { 384, 70 }, top = -35,
    caption(properties, properties.style, { size = 32, inset = { 26, 0, 26, 0 }, wrap = false }),
  })
end

--- The page's pink ribbon under the header: "page_title" with the child "title".
function components.banner(spec)
  local properties = node.read(spec)
  local picture, slice = skins.banner()
  local width = properties.text and math.min(460, math.max(236, math.ceil(bake.text_width(properties.text, 28)) + 84))
  return node.new("Image", properties, {
    "page_title", picture = picture, slice = slice, size = { width or 400, 56 }, left = 0, y = 1000,
    caption(properties, nil, { name = "title", size = 28, inset = { 16, 0, 36, 0 }, wrap = false }),
  })
end

--- A small red count or mark with the child "text", on the top-right corner of its parent.
function components.badge(spec)
  local properties = node.read(spec)
  local width = math.max(40, math.ceil(bake.text_width(tostring(properties.text or ""), 20)) + 22)
  return plated("Image", properties, "red", 20, {
    "badge", size = { width, 40 }, right = -10, top = -10,
    caption(properties, properties.style, { size = 20, outline = 0, inset = { 5, 0, 5, 0 }, wrap = false }),
  })
end

--- A short word on a coloured chip: `style`, and the child "text".
function components.chip(spec)
  local properties = node.read(spec)
  local width = math.ceil(bake.text_width(tostring(properties.text or ""), properties.fontSize or 20)) + 32
  return plated("Image", properties, "sky", 20, {
    size = { math.max(width, 72), 34 },
    caption(properties, properties.style, { size = 20, inset = { 10, 0, 10, 0 }, wrap = false }),
  })
end

--- A number on a dark pill, after an `emoji` or a `caption`. The number is the child "text".
function components.pill(spec)
  local properties = node.read(spec)
  local emoji, words = take(properties, "emoji"), take(properties, "caption")
  local lead = emoji and 44 or words and math.ceil(bake.text_width(words, 20)) + 22 or 14
  return plated("Image", properties, "shade", 26, {
    size = { 168, 44 },
    emoji and basics.icon { "icon", emoji = emoji, size = 34, left = 8 },
    words and (LIGHT_STYLES[properties.style] and basics.text or basics.label) { text = words, size = 20, left = 16 },
    caption(properties, properties.style, { size = 26, inset = { lead, 0, 14, 0 }, align = "right", wrap = false }),
  })
end

--- A LoadingBar in its dark track: `style` (sky, pink, red, sun, green, orange, violet, white), `percent`.
--- With `text` it has the child "text"; `track = false` leaves the bar alone, to lay over another.
function components.gauge(spec)
  local properties = node.read(spec)
  local style = take(properties, "style", "sky")
  return node.new("LoadingBar", properties, {
    size = { 280, 20 }, percent = 100,
    skin = function(result) result.picture, result.slice = skins.bar(style, result.height) end,
    take(properties, "track", true) and components.panel { style = "ink", radius = 34, inset = -4, z = -1 },
    properties.text and caption(properties, nil, { size = 22 }),
  })
end

--- A speech bubble with the child "text", and a tail at `tail` from its left edge.
function components.bubble(spec)
  local properties = node.read(spec)
  return plated("Image", properties, "white", 26, {
    size = { 320, 68 },
    basics.sprite { picture = "ui/tail.png", size = { 40, 26 }, x = take(properties, "tail"), bottom = -20 },
    caption(properties, "white", { size = 24, inset = { 18, 8, 18, 8 } }),
  })
end

--- An EditBox and, as its sibling because the box clips its children, the white field behind it.
function components.edit_box(spec)
  local box = node.new("EditBox", spec, { size = { 440, 64 }, font_size = 30, text_color = palette.ink })
  local field = { components.panel { style = "white", radius = 16, inset = { -12, -4, -12, -4 } } }
  for _, key in ipairs { "x", "y", "width", "height", "left", "right", "top", "bottom", "anchorX", "anchorY" } do
    field[key] = box[key]
  end
  return { basics.group(field), box }
end

--- The dotted ground of a page: `style` (sky, pink, sun, mint, violet, night).
function components.backdrop(spec)
  local properties = node.read(spec)
  local picture = skins.backdrop(take(properties, "style", "sky"))
  return node.new("Image", properties, { picture = picture, size = { basics.WIDTH, basics.HEIGHT } })
end

--- Darkens everything behind it, on the wide layout too, and swallows its touches.
function components.dim(spec)
  return node.new("Panel", spec, { size = { basics.WIDE, basics.HEIGHT }, fill = skins.DIM, touch = true })
end

--- Light for a moment of joy; spin it. `color` tints it.
function components.rays(spec)
  return node.new("Sprite", spec, { picture = "ui/rays.png", size = 720, color = "#fff3b0" })
end

--- A panel "popup" in the middle of the screen, under a title tab "title/text" that reads `title`.
function components.window(spec)
  local properties = node.read(spec)
  return plated("Image", properties, "cream", 26, {
    "popup", size = { 580, 400 }, touch = true,
    components.title_tab { text = take(properties, "title") },
  })
end

--- A window with "description" and the hidden button rows "num_0" (one button) and "num_1" (cancel, confirm).
--- `description` holds properties for that text.
function components.dialog(spec)
  local properties = node.read(spec)
  local middle = (properties.width or 580) / 2
  local description = { "description", size = 26, inset = { 24, 48, 24, 128 } }
  for key, value in pairs(take(properties, "description", {})) do
    description[key] = value
  end
  local function button(index, style, x)
    return components.button { "button_" .. index, style = style, size = { 240, 84 }, at = { x, 72 } }
  end
  properties.children = {
    basics.text(description),
    basics.group { "num_0", visible = false, button(0, "confirm", middle) },
    basics.group { "num_1", visible = false, button(0, "cancel", middle - 130), button(1, "confirm", middle + 130) },
    properties.children,
  }
  return components.window(properties)
end

-- Dimmed walls over the whole wide layout but the holes, band by band between the holes' edges. They reach past the
-- clips of the layer they lie in, as a dialog's backing does, so that a battle's highlights dim the walls too.
local function walls_around(holes)
  local far_left = (basics.WIDTH - basics.WIDE) / 2
  local far_right = far_left + basics.WIDE
  local edges, walls = { 0, basics.HEIGHT }, {}
  local function wall(x1, y1, x2, y2)
    if x2 > x1 and y2 > y1 then
      walls[#walls + 1] = basics.touch_area { box = { x1, y1, x2 - x1, y2 - y1 }, fill = skins.DIM, z = -1,
        ignoresClips = true }
    end
  end
  local function on_screen(y) return math.max(0, math.min(basics.HEIGHT, y)) end
  for _, hole in ipairs(holes) do
    edges[#edges + 1], edges[#edges + 2] = on_screen(hole[2]), on_screen(hole[2] + hole[4])
  end
  table.sort(edges)
  for index = 2, #edges do
    local low, high = edges[index - 1], edges[index]
    local across = {}
    for _, hole in ipairs(holes) do
      if hole[2] <= low and hole[2] + hole[4] >= high then across[#across + 1] = hole end
    end
    table.sort(across, function(a, b) return a[1] < b[1] end)
    local x = far_left
    for _, hole in ipairs(across) do
      wall(x, low, hole[1], high)
      x = math.max(x, hole[1] + hole[3])
    end
    wall(x, low, far_right, high)
  end
  return walls
end

local POINTER_SIZE = 88

-- The tag is how far it bobs away from its tip.
local function pointer(x, y, direction, size, name)
  size = size or POINTER_SIZE
  return basics.sprite { name, picture = "ui/pointer.png", at = { x, y + direction * size * 0.52 }, size = size,
    rotation = direction > 0 and 0 or 180, tag = direction * math.floor(size * 0.23) }
end

local function whole_points(hole)
  return { math.floor(hole[1]), math.floor(hole[2]), math.ceil(hole[3]), math.ceil(hole[4]) }
end

-- The arrow, the hint and the tap area belong to the first hole.
local function highlight_parts(holes, spec)
  local boxes = {}
  for index, hole in ipairs(holes) do
    boxes[index] = whole_points(hole)
  end
  local left, bottom, width, height = table.unpack(boxes[1])
  local above = not spec.below and bottom + height < basics.HEIGHT - 260
  local edge, direction = above and bottom + height or bottom, above and 1 or -1
  local arrows = spec.arrows and {} or { pointer(left + width / 2, edge, direction, spec.arrow_size) }
  for index, tip in ipairs(spec.arrows or {}) do
    arrows[index] = pointer(tip[1], tip[2], tip[3] or 1, tip.size, tip.name)
  end
  local picture, slice = skins.hole()
  local frames = {}
  for index, box in ipairs(boxes) do
    frames[index] = basics.image { index == 1 and "hole" or "hole_" .. index, picture = picture, slice = slice,
      box = box }
  end
  return {
    walls_around(boxes),
    frames,
    spec.tap and basics.touch_area { "tap", box = boxes[1] },
    basics.group { "updown", arrows },
    spec.text and components.panel {
      "hint", style = "white", box = spec.text_box or { (basics.WIDTH - 560) / 2, edge + direction * 166 - 46, 560, 92 },
      basics.text { "text", text = spec.text, size = 26, inset = { 20, 8, 20, 8 } },
    },
  }
end

--- A "tutorial_<number>" that points at nothing: it shades the screen a little and swallows every touch.
function components.veil(spec)
  return basics.layer { "tutorial_" .. spec[1], visible = false,
    components.dim { fill = palette.alpha(palette.night, 0.3) },
  }
end

--- The hidden overlay "tutorial_<number>": it dims the screen and swallows every touch but those in its hole.
--- { number, target = a node's path or hole = a box or holes = a list of boxes apart, text = a hint, tap = true for
--- a "tap" area in the (first) hole,
--- arrows = the points that arrows point down at, in place of the one at the hole's edge; a third number of -1
--- points one up from below, and `size` and `name` make a smaller or a named one; below = true to point up at the
--- hole from below, and arrow_size, for the one arrow at the hole's edge; text_box = where the hint stands, in place
--- of beyond the hole's edge }.
function components.highlight(spec)
  local function describe(root, overlay)
    local hole = spec.hole or spec.box
    if spec.holes then return node.read(highlight_parts(spec.holes, spec)).children end
    if spec.target then
      local target = assert(node.find(root, spec.target), ("there is no node %q to highlight"):format(spec.target))
      local x, y = node.origin(root, target)
      local own_x, own_y = node.origin(root, overlay)
      hole = { x - own_x - 8, y - own_y - 8, target.width + 16, target.height + 16 }
    end
    assert(hole, "a highlight needs a target or a hole")
    return node.read(highlight_parts({ hole }, spec)).children
  end
  return basics.layer {
    "tutorial_" .. spec[1], at = spec.at or 0, size = { basics.WIDTH, basics.HEIGHT }, visible = false,
    z = spec.z or 100, overlay = describe, table.unpack(spec, 2),
  }
end

return components
