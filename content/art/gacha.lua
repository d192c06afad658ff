-- The banners of the draw types.
local art, cast, figure, palette = require "art", require "cast", require "figure", require "palette"

local W, H = 560, 400
local CAPSULES = { palette.red, palette.sky, palette.orange, palette.lime }

--- `stars` are three characters; the first stands in the middle.
local function banner(type_id, title, caption, stars, from, to)
  local function star(index, x, scale)
    local drawing = figure.draw(cast.characters[stars[index]], { face = "happy", arm = 70 })
    return art.group { x = x, y = 372, scale = scale, flip = x > W / 2, drawing }
  end
  bake.picture(("banner_%d.png"):format(type_id), W, H, art.join {
    art.clip(art.plate(W, H, 28), {
      art.fill(W, H, art.gradient(from, to)), art.rays(W / 2, 250, 500, 14, palette.white, 0.18), art.glow(W / 2, 250, 200),
      art.each(0, 5, function(i) return art.capsule(i % 2 == 0 and 40 + i * 6 or W - 40 - i * 5, 110 + i * 26, 20 - i, CAPSULES[i % 4 + 1]) end),
      star(2, 112, 0.95), star(3, 448, 0.95), star(1, 280, 1.12),
      art.rect(0, 346, W, 60, 0, art.flat(palette.ink, 0.8)),
    }),
    art.text(title, W / 2, 58, 60, { fill = art.gradient(palette.white, palette.sun), max_width = W - 60 }),
    art.text(caption, W / 2, 372, 26),
    art.rect(2, 2, W - 4, H - 4, 26, { width = 5 }),
  })
end

banner(0, "ソウルガチャ", "新しい仲間と出会おう！", { 34, 35, 37 }, palette.sky, "#b6f0e0")
banner(1, "プレミアムガチャ", "★2以上確定！", { 40, 39, 36 }, palette.violet, palette.pink)
