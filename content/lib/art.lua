-- SVG in the game's style. Every function returns SVG text; the origin is the top-left corner, y down.
--
-- A shape's `style` is a colour or a gradient (filled, with the ink outline), `art.flat(...)` (no outline),
-- or a table { fill =, stroke = colour or false, width =, opacity = }.
local palette = require "palette"

local art = {}

local OUTLINE = 4
local Gradient = {}

local function fill_in(template, ...)
  local values, index = table.pack(...), 0
  return (template:gsub("%$", function()
    index = index + 1
    local value = assert(values[index], "an argument is missing")
    return type(value) == "number" and ("%.6g"):format(value) or value
  end))
end

-- Equal definitions get equal ids and different ones different ids, however drawings are combined.
local function id_of(text)
  local hash = 0
  for index = 1, #text do
    hash = hash * 1099511628211 ~ text:byte(index)
  end
  return ("d%x"):format(hash)
end

local function gradient(tag, attributes, colors)
  local stops = {}
  for index, color in ipairs(colors) do
    local rgb, alpha = color:match("^(#%x%x%x%x%x%x)(%x%x)$")
    stops[index] = fill_in('<stop offset="$" stop-color="$" stop-opacity="$"/>', (index - 1) / (#colors - 1),
      rgb or color, alpha and tonumber(alpha, 16) / 255 or 1)
  end
  local id = id_of(tag .. attributes .. table.concat(stops))
  local definition = fill_in('<$ id="$" $>$</$>', tag, id, attributes, table.concat(stops), tag)
  return setmetatable({ definition = definition, url = "url(#" .. id .. ")" }, Gradient)
end

--- Evenly spaced colours ("#rrggbb" or "#rrggbbaa"), from top to bottom.
function art.gradient(...)
  return gradient("linearGradient", 'x2="0" y2="1"', { ... })
end

--- From left to right.
function art.gradient_across(...)
  return gradient("linearGradient", "", { ... })
end

--- From the centre outwards.
function art.radial(...)
  return gradient("radialGradient", "", { ... })
end

function art.flat(fill, opacity)
  return { fill = fill, stroke = false, opacity = opacity }
end

local function paint(fill)
  if getmetatable(fill) == Gradient then
    return fill.definition, fill.url
  end
  return "", fill or "none"
end

local function shape(element, style)
  if type(style) ~= "table" or getmetatable(style) == Gradient then
    style = { fill = style }
  end
  local definition, fill = paint(style.fill)
  local stroke = style.stroke == false and ""
    or fill_in(' stroke="$" stroke-width="$" stroke-linejoin="round" stroke-linecap="round"',
      style.stroke or palette.ink, style.width or OUTLINE)
  local opacity = ""
  if style.opacity then
    -- Plain opacity costs the renderer a whole extra surface.
    opacity = fill_in(style.stroke == false and ' fill-opacity="$"' or ' opacity="$"', style.opacity)
  end
  return fill_in('$<$ fill="$"$$/>', definition, element, fill, stroke, opacity)
end

--- Joins drawings, back to front. Lists may nest, and `false` is skipped.
function art.join(parts)
  if type(parts) ~= "table" then
    return parts or ""
  end
  local texts = {}
  for index, part in ipairs(parts) do
    texts[index] = art.join(part)
  end
  return table.concat(texts)
end

--- The drawings of `draw(i)` for i from `first` to `last`.
function art.each(first, last, draw)
  local parts = {}
  for index = first, last do
    parts[#parts + 1] = draw(index) or false
  end
  return art.join(parts)
end

--- Its list of drawings, moved by { x =, y =, rotate =, scale =, flip =, opacity = }.
function art.group(group)
  local scale = group.scale or 1
  return fill_in('<g transform="translate($ $) rotate($) scale($ $)" opacity="$">$</g>', group.x or 0, group.y or 0,
    group.rotate or 0, group.flip and -scale or scale, scale, group.opacity or 1, art.join(group))
end

--- The part of `drawing` that lies inside the shape `outline`.
function art.clip(outline, drawing)
  local id = id_of(outline)
  return fill_in('<clipPath id="$">$</clipPath><g clip-path="url(#$)">$</g>', id, outline, id, art.join(drawing))
end

function art.rect(x, y, width, height, radius, style)
  radius = math.max(0, math.min(radius, width / 2, height / 2))
  return shape(fill_in('rect x="$" y="$" width="$" height="$" rx="$"', x, y, width, height, radius), style)
end

--- Covers a whole picture.
function art.fill(width, height, fill)
  return art.rect(0, 0, width, height, 0, art.flat(fill))
end

function art.ellipse(cx, cy, rx, ry, style)
  return shape(fill_in('ellipse cx="$" cy="$" rx="$" ry="$"', cx, cy, rx, ry), style)
end

function art.circle(cx, cy, radius, style)
  return art.ellipse(cx, cy, radius, radius, style)
end

function art.path(d, style)
  return shape(fill_in('path d="$"', d), style)
end

--- `points` is { x1, y1, x2, y2, ... }.
function art.polygon(points, style)
  return art.path(fill_in("M" .. ("$ "):rep(#points) .. "Z", table.unpack(points)), style)
end

function art.line(x1, y1, x2, y2, color, width, opacity)
  return art.path(fill_in("M$ $L$ $", x1, y1, x2, y2), { stroke = color, width = width, opacity = opacity })
end

--- A star of any number of spikes.
function art.burst(cx, cy, outer, inner, spikes, style)
  local points = {}
  for index = 0, spikes * 2 - 1 do
    local angle, radius = index * math.pi / spikes, index % 2 == 0 and outer or inner
    points[#points + 1] = cx + radius * math.sin(angle)
    points[#points + 1] = cy - radius * math.cos(angle)
  end
  return art.polygon(points, style)
end

function art.star(cx, cy, radius, style)
  return art.burst(cx, cy, radius, radius * 0.52, 5, style or { fill = palette.sun, width = math.min(4, radius / 5) })
end

function art.sparkle(cx, cy, radius, color)
  local d = fill_in("M$ $Q$ $ $ $Q$ $ $ $Q$ $ $ $Q$ $ $ $", cx, cy - radius, cx, cy, cx + radius, cy, cx, cy, cx,
    cy + radius, cx, cy, cx - radius, cy, cx, cy, cx, cy - radius)
  return art.path(d, art.flat(color or palette.white))
end

function art.heart(cx, cy, radius, style)
  local r = radius
  local d = fill_in("M$ $c$ $ $ $ 0 $c$ $ $ $ 0 $Z", cx, cy + r * 0.9, -r * 1.8, -r * 1.1, -r * 0.7, -r * 2.3,
    -r * 1.4, r * 0.7, -r * 0.9, r * 1.8, r * 0.3, r * 1.4)
  return art.path(d, style or palette.pink)
end

--- A fat arrow that points down, or is turned clockwise by `degrees`.
function art.arrow(cx, cy, size, style, degrees)
  local points = { -0.2, -0.45, 0.2, -0.45, 0.2, -0.05, 0.45, -0.05, 0, 0.45, -0.45, -0.05, -0.2, -0.05 }
  for index, value in ipairs(points) do
    points[index] = value * size
  end
  return art.group { x = cx, y = cy, rotate = degrees, art.polygon(points, style or palette.sun) }
end

--- A soft round light.
function art.glow(cx, cy, radius, color, opacity)
  color = color or palette.white
  local light = art.radial(palette.alpha(color, 1), palette.alpha(color, 0.45), palette.alpha(color, 0))
  return art.circle(cx, cy, radius, art.flat(light, opacity))
end

--- A sunburst.
function art.rays(cx, cy, radius, count, color, opacity)
  return art.each(0, count - 1, function(index)
    local from, to = index * 2 * math.pi / count, (index * 2 + 1) * math.pi / count
    local corners = { cx, cy, cx + radius * math.sin(from), cy - radius * math.cos(from), cx + radius * math.sin(to),
      cy - radius * math.cos(to) }
    return art.polygon(corners, art.flat(color or palette.white, opacity or 0.2))
  end)
end

--- The shine along the top of the rounded thing that fills this rectangle.
function art.gloss(x, y, width, height)
  local margin = math.min(12, height * 0.16)
  return art.rect(x + margin, y + height * 0.08, width - 2 * margin, height * 0.34, height, art.flat("#fff", 0.3))
end

--- The shadow on the ground under something.
function art.shadow(cx, cy, radius)
  return art.ellipse(cx, cy, radius, radius * 0.22, art.flat(palette.ink, 0.2))
end

--- An outlined, rounded board that fills a picture of this size.
function art.plate(width, height, radius, fill)
  return art.rect(2, 2, width - 4, height - 4, radius - 2, fill or palette.cream)
end

--- A glossy button that fills a picture of this size. Its face is centred 2 above the picture's centre.
function art.button(width, height, color, radius)
  radius = radius or height * 0.42
  return art.rect(2, 6, width - 4, height - 8, radius, palette.ink)
    .. art.rect(2, 2, width - 4, height - 9, radius, color)
    .. art.gloss(2, 3, width - 4, height - 9)
end

--- A two-tone ball, as the capsules are.
function art.capsule(cx, cy, radius, color)
  local top = fill_in("M$ $a$ $ 0 0 1 $ 0Z", cx - radius, cy, radius, radius, radius * 2)
  return art.circle(cx, cy, radius, art.flat(color))
    .. art.path(top, art.flat(palette.lighten(color, 0.55)))
    .. art.line(cx - radius, cy, cx + radius, cy, palette.ink, math.min(3, radius / 8))
    .. art.circle(cx, cy, radius, { width = math.min(OUTLINE, radius / 6) })
end

function art.emoji(emoji, cx, cy, size)
  return fill_in('<image x="$" y="$" width="$" height="$" href="emoji:$"/>', cx - size / 2, cy - size / 2, size, size,
    emoji)
end

local TEXT_ANCHORS = { left = "start", center = "middle", right = "end" }
local XML_ESCAPES = { ["&"] = "&amp;", ["<"] = "&lt;", [">"] = "&gt;", ['"'] = "&quot;" }

--- One line centred on (x, y): white with an ink outline, unless `options` is a fill or says otherwise with
--- { fill =, outline = width (0 for none), outline_color =, align = "left" | "right", max_width = }.
function art.text(text, x, y, size, options)
  if type(options) ~= "table" or getmetatable(options) == Gradient then
    options = { fill = options }
  end
  text = tostring(text)
  if options.max_width then
    size = size * math.min(1, options.max_width / bake.text_width(text, size))
  end
  local function layer(attributes)
    return fill_in([[<text x="$" y="$" font-family="'M PLUS 1'" font-weight="800" font-size="$" text-anchor="$" ]]
      .. [[xml:space="preserve" $>$</text>]], x, y + size * 0.37, size, TEXT_ANCHORS[options.align or "center"],
      attributes, (text:gsub('[&<>"]', XML_ESCAPES)))
  end
  local definition, fill = paint(options.fill or options.color or palette.white)
  local outline = options.outline or math.max(2, size / 8)
  local behind = outline == 0 and ""
    or layer(fill_in('fill="none" stroke="$" stroke-width="$" stroke-linejoin="round"',
      options.outline_color or palette.ink, outline * 2))
  return definition .. behind .. layer(fill_in('fill="$"', fill))
end

--- Staggered polka dots over a picture of this size.
function art.dots(width, height, spacing, radius, color, opacity)
  return art.each(0, math.ceil(height / spacing), function(row)
    return art.each(0, math.ceil(width / spacing), function(column)
      return art.circle((column + row % 2 / 2) * spacing, row * spacing, radius, art.flat(color, opacity))
    end)
  end)
end

--- Upright stripes over a picture of this size; `slant` moves their lower ends sideways.
function art.stripes(width, height, stripe, color, opacity, slant)
  slant = slant or 0
  local extra = math.ceil(math.abs(slant) / stripe / 2)
  return art.each(-extra, math.ceil(width / stripe / 2) + extra, function(index)
    local x = index * stripe * 2
    return art.polygon({ x, 0, x + stripe, 0, x + stripe + slant, height, x + slant, height }, art.flat(color, opacity))
  end)
end

local SKIES = {
  day = { "#7fcdff", "#e4f6ff" },
  evening = { "#8f7be8", "#ff9db5", "#ffdca0" },
  night = { "#1d1842", "#4636b3" },
}

--- `time` is "day", "evening" or "night".
function art.sky(width, height, time)
  return art.fill(width, height, art.gradient(table.unpack(SKIES[time or "day"])))
end

function art.cloud(cx, cy, width, opacity)
  local d = "M-36 16a14 14 0 0 1 0-28a22 22 0 0 1 40-8a16 16 0 0 1 26 6a15 15 0 0 1 4 30Z"
  return art.group { x = cx, y = cy, scale = width / 100, art.path(d, art.flat(palette.white, opacity or 0.9)) }
end

--- A pastel block with windows, standing on `ground`.
function art.building(x, ground, width, height, color, window_color)
  local columns, rows = math.max(1, (width - 12) // 28), math.max(1, (height - 30) // 38)
  local left, top = x + (width - columns * 28 + 12) / 2, ground - height
  return art.rect(x, top, width, height, 4, { fill = color, stroke = palette.darken(color, 0.2), width = 3 })
    .. art.each(0, columns * rows - 1, function(index)
      local window = art.flat(window_color or palette.white, 0.7)
      return art.rect(left + index % columns * 28, top + 16 + index // columns * 38, 16, 20, 3, window)
    end)
end

local BUILDING_COLORS = { "#aebcf0", "#f5b8d2", "#b5e2d6", "#c8b6f0", "#ffd9a8" }

--- A row of buildings up to `height` tall across `width`. Each `seed` gives another street.
function art.skyline(width, ground, height, seed)
  local parts, x, index = {}, -20, seed or 0
  while x < width do
    index = index + 1
    local breadth, tallness = 90 + index * 37 % 40, height * (0.55 + index * 29 % 46 / 100)
    parts[#parts + 1] = art.building(x, ground, breadth, tallness, BUILDING_COLORS[index % #BUILDING_COLORS + 1])
    x = x + breadth - 4
  end
  return art.join(parts)
end

function art.tree(x, ground, height, color)
  color = color or "#6fcf8a"
  local crown = "M-22-34a17 17 0 0 1-8-32a31 31 0 0 1 60 0a17 17 0 0 1-8 32Z"
  local width = 300 / height
  return art.group {
    x = x, y = ground, scale = height / 100,
    art.shadow(0, 0, 26),
    art.rect(-5, -40, 10, 40, 3, { fill = "#b07a4a", stroke = "#7d5540", width = width }),
    art.path(crown, { fill = color, stroke = palette.darken(color), width = width }),
    art.ellipse(-10, -74, 9, 5, art.flat(palette.white, 0.35)),
  }
end

--- Ground from `top` to `bottom`, with lines that run into the distance.
function art.pavement(width, top, bottom, color)
  color = color or "#c9c4dc"
  return art.rect(0, top, width, bottom - top, 0, art.flat(color)) .. art.each(-5, 5, function(index)
    local offset = index * width / 9
    return art.line(width / 2 + offset, top, width / 2 + offset * 2, bottom, palette.darken(color, 0.12), 2)
  end)
end

--- A wooden floor from `top` to `bottom`.
function art.floorboards(width, top, bottom, color)
  color = color or palette.wood
  return art.rect(0, top, width, bottom - top, 0, art.flat(color))
    .. art.each(1, (bottom - top) // 50, function(index)
      return art.line(0, top + index * 50, width, top + index * 50, palette.darken(color, 0.12), 3)
    end)
    .. art.line(0, top, width, top)
end

--- A four-paned window on the town.
function art.window(x, y, width, height, time)
  local view = art.group { x = x, y = y, art.sky(width, height, time), art.skyline(width, height + 4, height * 0.5) }
  return art.clip(art.rect(x, y, width, height, 10, palette.white), view)
    .. art.line(x + width / 2, y + 2, x + width / 2, y + height - 2, palette.white, 7)
    .. art.line(x + 2, y + height / 2, x + width - 2, y + height / 2, palette.white, 7)
    .. art.rect(x, y, width, height, 10, { width = 5 })
end

return art
