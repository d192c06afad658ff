-- The coloured banners that fill a row of "OtaLine.csb".
local art, palette = require "art", require "palette"

local banners = { WIDTH = 584, HEIGHT = 104 }

function banners.bake(name, emoji, title, hint, color)
  local width, height = banners.WIDTH, banners.HEIGHT
  local inside = art.rect(4, 4, width - 8, height - 8, 18, palette.white)
  bake.picture(name, width, height, art.join {
    art.plate(width, height, 22, art.gradient_across(palette.lighten(color, 0.4), color)),
    art.clip(inside, { art.rays(74, 52, 640, 14, palette.white, 0.14), art.glow(74, 52, 76, palette.white, 0.9) }),
    art.emoji(emoji, 74, 52, 74),
    art.sparkle(138, 22, 9), art.sparkle(22, 82, 6),
    art.text(title, 156, 36, 35, { align = "left", max_width = 370 }),
    art.text(hint, 157, 77, 21, { fill = "#fff3a8", outline = 3.5, align = "left", max_width = 370 }),
    art.polygon({ width - 46, 34, width - 22, 52, width - 46, 70 }, { fill = palette.white, width = 3 }),
  })
end

return banners
