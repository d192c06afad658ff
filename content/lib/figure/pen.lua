-- The strokes that figures are drawn with: filled shapes with an ink outline, and plain marks on top of them.
local palette = require "palette"

local pen = { INK = palette.ink }

local function outline(width)
  if width == 0 then return "" end
  return (' stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"'):format(pen.INK, width or 4)
end

--- `width` is the outline's: 4 when left out, none when 0.
function pen.shape(path, fill, width)
  return ('<path d="%s" fill="%s"%s/>'):format(path, fill, outline(width))
end

function pen.oval(x, y, rx, ry, fill, width)
  return ('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"%s/>'):format(x, y, rx, ry, fill, outline(width))
end

function pen.disc(x, y, r, fill, width)
  return pen.oval(x, y, r, r, fill, width)
end

function pen.box(x, y, w, h, radius, fill, width)
  return ('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"%s/>'):format(x, y, w, h, radius, fill,
    outline(width))
end

function pen.line(path, width, color)
  return ('<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"/>')
    :format(path, color or pen.INK, width or 3)
end

--- A thick coloured line with an outline.
function pen.cord(path, width, color)
  return pen.line(path, width + 6) .. pen.line(path, width, color)
end

function pen.star(x, y, r, fill, width, points, inner)
  points = points or 5
  local path = {}
  for i = 0, 2 * points - 1 do
    local reach, angle = i % 2 == 0 and r or r * (inner or 0.5), math.pi * i / points
    path[#path + 1] = ("%.1f %.1f"):format(x + reach * math.sin(angle), y - reach * math.cos(angle))
  end
  return pen.shape("M" .. table.concat(path, "L") .. "Z", fill, width)
end

function pen.heart(x, y, r, fill, width)
  local path = "M0 9C-16-1-9-14 0-5C9-14 16-1 0 9Z"
  return pen.at(x, y, pen.shape(path, fill, (width or 4) * 10 / r), 0, r / 10)
end

--- Discs that melt into one outlined shape, given as { x, y, r } each.
function pen.cloud(discs, fill)
  local under, over = "", ""
  for _, disc in ipairs(discs) do
    under = under .. pen.disc(disc[1], disc[2], disc[3] + 2, pen.INK, 0)
    over = over .. pen.disc(disc[1], disc[2], disc[3] - 2, fill, 0)
  end
  return under .. over
end

function pen.at(x, y, svg, rotation, scale)
  return ('<g transform="translate(%g %g) rotate(%g) scale(%g)">%s</g>'):format(x, y, rotation or 0, scale or 1, svg)
end

function pen.mirrored(svg)
  return '<g transform="scale(-1 1)">' .. svg .. "</g>"
end

--- The drawing and its mirror image.
function pen.both(svg)
  return svg .. pen.mirrored(svg)
end

function pen.faint(opacity, svg)
  return ('<g opacity="%g">%s</g>'):format(opacity, svg)
end

--- Keeps `svg` inside `path`. One id stands for one path within a picture.
function pen.inside(id, path, svg)
  return ('<clipPath id="%s"><path d="%s"/></clipPath><g clip-path="url(#%s)">%s</g>'):format(id, path, id, svg)
end

pen.shade = palette.darken

function pen.tint(color, share)
  return palette.lighten(color, share or 0.4)
end

return pen
