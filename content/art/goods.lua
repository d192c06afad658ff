-- The goods' icons, small and large. They have no ground, so that one never owned shows as a silhouette.
local art, palette = require "art", require "palette"

local SIDE, MIDDLE = 112, 56

-- Goods 0 to 79, ten to a line: the training items, then the things to sell.
local EMOJI = {
  "🍬", "🏋️", "📗", "🍙", "🧼", "📓", "☕", "🍜", "🪄", "📼",
  "🥤", "🥛", "📚", "👟", "👓", "🛌", "🍨", "🍱", "🌙", "🕺",
  "♨️", "🥊", "📖", "🍖", "👘", "🥽", "🏕️", "💌", "🍛", "🧿",
  "💿", "🗡️", "📜", "🍲", "🪞", "🗝️", "🏖️", "🥋", "🪶", "💖",
  "🔘", "📰", "🧸", "🎫", "🪭", "💾", "🎞️", "🔩", "🪧", "🏷️",
  "🕹️", "🚃", "👕", "⌨️", "🔭", "🦖", "📦", "🎏", "📝", "🧚",
  "🎮", "🚂", "✍️", "🖥️", "📷", "👺", "🤖", "🏺", "🖼️", "🏆",
  "🥇", "🐱", "🎸", "☄️", "🕰️", "👑", "🛸", "💰", "💍", "🐉",
}

-- Goods 80 to 88, in the order of the character types.
local SOULS = {
  { "🎮", palette.red }, { "🚃", palette.green }, { "🎤", palette.pink },
  { "💻", palette.sky }, { "📷", palette.lime }, { "🦸", palette.orange },
  { "🤖", palette.grey }, { "🏯", palette.wood }, { "📺", palette.violet },
}

local function soul(emoji, color)
  return art.capsule(MIDDLE, 58, 42, color) .. art.circle(MIDDLE, 58, 27, { fill = palette.white, width = 3 })
    .. art.emoji(emoji, MIDDLE, 58, 40)
end

local function gem(outline, fill)
  local shape = art.polygon(outline, fill)
  local facet = art.polygon({ 0, 0, 62, 0, 50, 112, 0, 112 }, art.flat(palette.white, 0.35))
  return shape .. art.clip(shape, facet) .. art.polygon(outline, {}) .. art.sparkle(48, 46, 11)
end

local function orb(fill)
  return art.circle(MIDDLE, 58, 38, fill) .. art.ellipse(44, 41, 13, 8, art.flat(palette.white, 0.7))
    .. art.heart(MIDDLE, 64, 16, art.flat(palette.white, 0.85))
end

local function card(fill, words)
  return art.group { x = MIDDLE, y = 58, rotate = -10,
    art.rect(-46, -31, 92, 62, 9, fill),
    art.rect(-44, -20, 88, 11, 0, art.flat(palette.ink, 0.75)),
    art.text(words, 0, 11, 21, { max_width = 76 }),
  }
end

local drawings = {}
for _, emoji in ipairs(EMOJI) do
  table.insert(drawings, art.emoji(emoji, MIDDLE, 59, 82))
end
for _, look in ipairs(SOULS) do
  table.insert(drawings, soul(table.unpack(look)))
end
for _, drawing in ipairs {
  gem({ 62, 24, 80, 60, 56, 94, 34, 70, 40, 42 }, art.gradient("#c9f7df", palette.green)),
  gem({ 56, 14, 88, 40, 88, 76, 56, 102, 24, 76, 24, 40 }, art.gradient(palette.pale_sky, palette.sky, palette.violet)),
  orb(art.gradient(palette.orange, palette.red)),
  orb(art.gradient(palette.pink, palette.sun, palette.green, palette.sky, palette.violet)),
  card(art.gradient(palette.pale_sky, palette.sky), "会員証"),
  card(art.gradient("#fff3a6", palette.sun, palette.orange), "2割引"),
} do
  table.insert(drawings, drawing)
end

for _, goods in ipairs(bake.master("goods")) do
  local id = tonumber(goods.id)
  local drawing = assert(drawings[id + 1], ("goods %d has no drawing"):format(id))
  if tonumber(goods.rare) >= 4 then
    drawing = drawing .. art.sparkle(96, 30, 12, palette.sun) .. art.sparkle(16, 90, 9, palette.sun)
  end
  bake.picture(("goods_%03d.png"):format(id), SIDE, SIDE, drawing)
  bake.picture(("goods_%03d_l.png"):format(id), 240, 240, art.group { scale = 240 / SIDE, drawing })
end

-- Why an item cannot be chosen. They are round like the third such mark, "use_ng.png", which the battle shares.
bake.picture("sell_ng.png", 64, 64, art.join {
  art.circle(32, 32, 29, palette.white),
  art.emoji("🪙", 32, 32, 38),
  art.circle(32, 32, 23, { stroke = palette.warning, width = 6 }),
  art.line(16, 16, 48, 48, palette.warning, 5),
})
bake.picture("select_max.png", 64, 64, art.join {
  art.circle(32, 32, 29, palette.night),
  art.text("上限", 32, 32, 23, { outline = 0 }),
})
