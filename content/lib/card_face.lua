-- The printed side of a card in its four sizes: "m" in the opponent's hand, "l" in the player's, "mm" in lists and
-- "ll" enlarged. A cell that the game fills with cardSetting holds card_face.nodes("mm").
local art, palette, ui = require "art", require "palette", require "ui"

local card_face = {}

--- Fire, water, thunder, wind and none, by a card's kind.
card_face.ELEMENT_COLORS = { [0] = "#ff4f63", "#00a0e9", "#ff9f00", "#92d700", palette.grey, palette.violet }

--- `icon` is the side of the card's picture, and `icon_y`, `name_y` and `cost_y` are heights from the bottom edge.
card_face.SIZES = {
  m = { width = 98, height = 128, icon = 64, icon_y = 85, name = 16, name_y = 40, cost = 15, cost_y = 17, badge = 15 },
  l = { width = 108, height = 156, icon = 80, icon_y = 103, name = 18, name_y = 48, cost = 18, cost_y = 20,
    badge = 17 },
  ll = { width = 400, height = 560, icon = 204, icon_y = 360, name = 38, name_y = 498, cost = 30, cost_y = 40,
    badge = 40 },
}
card_face.SIZES.mm = card_face.SIZES.l

-- The game letters a card in its element's colour, and the lighter ones need darkening to be read on cream.
local INK_TINT = "#c8b4d0"

local function small_frame(size, color)
  local w, h = size.width, size.height
  local foot = h - size.cost_y * 2 + 5
  return {
    art.rect(1.5, 1.5, w - 3, h - 3, 11, { fill = color, width = 3 }),
    art.rect(7, 7, w - 14, foot - 7, 7, art.flat(palette.cream)),
  }
end

local function large_frame(size, color)
  local w, h, icon_y = size.width, size.height, size.height - size.icon_y
  local window = art.rect(28, 98, w - 56, 204, 16, art.flat(palette.lighten(color, 0.72)))
  return {
    art.rect(3, 3, w - 6, h - 6, 30, { fill = art.gradient(palette.lighten(color, 0.2), color), width = 6 }),
    art.rect(18, 18, w - 36, h - 84, 18, art.flat(palette.cream)),
    window,
    art.clip(window, { art.rays(w / 2, icon_y, 260, 12, palette.white, 0.45), art.glow(w / 2, icon_y, 140) }),
    art.sparkle(66, 140, 14), art.sparkle(338, 256, 18), art.sparkle(326, 132, 9),
  }
end

--- The SVG of the frame of a card of that kind.
function card_face.frame(suffix, kind)
  local size, color = card_face.SIZES[suffix], card_face.ELEMENT_COLORS[kind]
  local draw = suffix == "ll" and large_frame or small_frame
  return art.join(draw(size, color))
end

--- The SVG of a card's back, around the point (0, 0).
function card_face.back(suffix)
  local w, h = card_face.SIZES[suffix].width, card_face.SIZES[suffix].height
  return art.join {
    art.rect(1.5 - w / 2, 1.5 - h / 2, w - 3, h - 3, 11,
      { fill = art.gradient(palette.violet, palette.deep_violet), width = 3 }),
    art.rect(9 - w / 2, 9 - h / 2, w - 18, h - 18, 6, { stroke = palette.sun, width = 2 }),
    art.burst(0, 0, w * 0.38, w * 0.29, 12, art.flat(palette.white, 0.22)),
    art.capsule(0, 0, w * 0.22, palette.pink),
    art.sparkle(0, -h * 0.36, 6, palette.sun), art.sparkle(0, h * 0.36, 6, palette.sun),
  }
end

--- The children that cardSetting fills, for a parent of that size.
function card_face.nodes(suffix)
  local size, large = card_face.SIZES[suffix], suffix == "ll"
  local badge = size.badge + (large and 3 or 2)
  local disc = art.circle(badge, badge, size.badge, { fill = palette.white, width = large and 6 or 3 })
  return {
    ui.sprite { "bg", size = { size.width, size.height }, picture = ("card_004_%s.png"):format(suffix) },
    ui.sprite { "icon", size = size.icon, y = size.icon_y },
    ui.text { "name", size = size.name, y = size.name_y, left = large and 84 or 9, right = large and 30 or 9,
      tint = INK_TINT },
    ui.sprite { "badge", svg = disc, size = badge * 2, left = 0, top = 0 },
    ui.text { "type", size = math.floor(size.badge * 1.25), at = { badge, size.height - badge }, tint = INK_TINT },
    ui.label { "cost", size = size.cost, y = size.cost_y },
    -- Only the enlarged card has room for its text.
    large and ui.text { "description", size = 27, box = { 32, 74, size.width - 64, 178 }, align = "left" }
      or ui.text { "description", visible = false },
  }
end

return card_face
