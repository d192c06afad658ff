-- The home room and its banners.
local art, palette = require "art", require "palette"

local W, H, FLOOR = 640, 1136, 540
local flat = art.flat

local function shelf_row(row, left, right)
  local top = 312 + row * 76
  return { art.rect(38, top, 126, 64, 4, flat("#7d5540")), art.emoji(left, 72, top + 38, 48), art.emoji(right, 130, top + 38, 48) }
end

bake.picture("home_room.jpg", W, H, art.join {
  art.fill(W, H, "#ffe9d6"), art.stripes(W, FLOOR, 26, "#ffd9bd", 1), art.floorboards(W, FLOOR, H),
  art.window(216, 200, 220, 190),
  art.rect(26, 300, 150, 240, 8, "#b07a4a"), shelf_row(0, "📚", "🤖"), shelf_row(1, "💿", "🚃"), shelf_row(2, "🎮", "🧸"),
  art.group { x = 104, y = 240, rotate = -5, art.rect(-44, -46, 88, 92, 6, palette.pink), art.emoji("🌟", 0, 0, 62) },
  art.emoji("🪴", 480, 492, 104),
  art.ellipse(320, 716, 292, 104, { fill = "#8fdcf7", stroke = palette.white, width = 6 }),
})

-- Never seen: its size is the area in which a character can be tapped.
bake.picture("test.png", 130, 210, "")

local function banner(name, emoji, title, caption, from, to)
  bake.picture(("home_banner_%s.png"):format(name), 540, 108, art.join {
    art.plate(540, 108, 22, art.gradient_across(from, to)),
    art.emoji(emoji, 68, 54, 76),
    art.text(title, 320, 38, 34, { max_width = 400 }),
    art.text(caption, 320, 80, 22, palette.sun),
  })
end

banner("story", "🗺️", "ストーリーを進めよう！", "うばわれた「好き」を取り戻せ", palette.sky, palette.violet)
banner("gacha", "🎰", "ガチャで仲間を増やそう！", "★4のヲタも待っている", palette.violet, palette.pink)
banner("event", "🎪", "イベント開催中！", "コインやグッズを手に入れよう", palette.pink, palette.orange)
banner("versus", "⚔️", "対戦で腕だめし！", "ランクを上げて報酬をもらおう", palette.green, palette.sky)
