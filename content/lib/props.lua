-- Furnishings that the story backgrounds and the battle fields share.
local art, palette = require "art", require "palette"

local W = 640
local flat = art.flat

local props = {}

function props.shelf(x, y, width, rows)
  return {
    art.rect(x, y, width, #rows * 96 + 14, 8, "#b07a4a"),
    art.each(1, #rows, function(row)
      local top = y + row * 96 - 82
      return { art.rect(x + 12, top, width - 24, 82, 4, flat("#7d5540")), art.each(1, #rows[row], function(i)
        return art.emoji(rows[row][i], x + 12 + (i - 0.5) * (width - 24) / #rows[row], top + 48, 62)
      end) }
    end),
  }
end

function props.sign(text, cx, cy, width, color, tilt)
  return art.group { x = cx, y = cy, rotate = tilt, art.rect(-width / 2, -30, width, 60, 12, color),
    art.text(text, 0, 0, 32, { max_width = width - 24 }) }
end

function props.bunting(y)
  local colors = { palette.pink, palette.sun, palette.sky, palette.green }
  return { art.line(0, y, W, y), art.each(0, 9, function(i)
    return art.polygon({ i * 64 + 6, y, i * 64 + 58, y, i * 64 + 32, y + 50 }, { fill = colors[i % 4 + 1], width = 3 })
  end) }
end

return props
