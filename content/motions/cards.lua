-- The cards of a battle. A card's node stays at the screen's origin, so every slot has its own motions; the game
-- hangs the face on the part "card_<size>_na_<slot>".
local art, board, card_face = require "art", require "battle_board", require "card_face"
local motion, palette = require "motion", require "palette"
local part, tween, during = motion.part, motion.tween, motion.during

local SHOWCASE = board.SHOWCASE

-- A face has its origin in its corner; this puts its middle on the parent part.
local function face(suffix, slot, fields)
  local size = card_face.SIZES[suffix]
  local corner = part(("card_%s_na_%02d"):format(suffix, slot), fields)
  corner.x, corner.y = -size.width / 2, -size.height / 2
  return corner
end

local function aura(suffix, margin)
  local w, h = card_face.SIZES[suffix].width, card_face.SIZES[suffix].height
  return { w + margin * 2, h + margin * 2 }, art.each(0, 5, function(i)
    local reach = margin * (1 - i / 7)
    local style = art.flat(palette.sun, i == 5 and 1 or 0.1 + i * 0.06)
    return art.rect(-w / 2 - reach, -h / 2 - reach, w + reach * 2, h + reach * 2, h / 15 + reach, style)
  end)
end

local function deal(side, slot, x, y)
  local from = slot * 2
  local to = from + 10
  return to, {
    part("card", {
      visible = during(from, to + 1),
      x = tween(from, side.stock[1], to, x, "out"), y = tween(from, side.stock[2], to, y, "out"),
      scale_x = { [from + 2] = 1, [from + 6] = { 0, "in" }, [to] = { 1, "out" } },
      part("back", { picture = "back_" .. side.size, visible = during(0, from + 6) }),
      face(side.size, slot, { visible = during(from + 6, to + 1) }),
    }),
  }
end

local function idle(side, slot, x, y)
  return 30, { part("card", { x = x, y = y, face(side.size, slot) }) }
end

local function too_dear(side, slot, x, y)
  return 30, { part("card", { x = x, y = y - 10, color = "#9c97b5", face(side.size, slot) }) }
end

local function selected(side, slot, x, y)
  return 40, {
    part("card", {
      x = x, y = motion.swing(y + 24, y + 30, 40),
      part("aura", { picture = "aura", opacity = motion.swing(1, 0.6, 40, 2) }),
      face(side.size, slot),
    }),
  }
end

-- It flips over into its enlarged self. The opponent's card is news to the player, and so stays longer.
local function use(side, slot, x, y)
  local turn, shown = 5, 10
  local leave = shown + (side.letter == "a" and 6 or 32)
  local last = leave + 6
  local scale = SHOWCASE.scale
  return last, {
    part("rays", {
      picture = "rays", x = SHOWCASE.x, y = SHOWCASE.y, color = palette.lighten(side.color, 0.5), additive = true,
      scale = tween(turn, 0.6, shown, 1.3, "out"), rotation = tween(0, 0, last, last),
      opacity = motion.fade(turn, last),
    }),
    part("card", {
      x = tween(0, x, shown, SHOWCASE.x, "out"), y = tween(0, y, shown, SHOWCASE.y, "out"),
      part("small", {
        visible = during(0, turn), scale_x = tween(0, 1, turn, 0, "in"), scale_y = tween(0, 1, turn, 2),
        face(side.size, slot),
      }),
      part("large", {
        visible = during(turn, last), opacity = tween(leave, 1, last, 0),
        scale_x = { [turn] = 0, [shown] = { scale, "back" }, [leave] = scale, [last] = { 0.1, "in" } },
        scale_y = { [turn] = scale * 0.8, [shown] = { scale, "back" }, [leave] = scale, [last] = { 0.1, "in" } },
        face("ll", slot),
      }),
    }),
    motion.burst("spark", {
      picture = "sparkle", at = turn, life = 14, count = 10, x = SHOWCASE.x, y = SHOWCASE.y, radius = 300,
      color = palette.sun,
    }),
  }
end

local function to_stock(side, slot, x, y)
  return 14, {
    part("card", {
      x = tween(0, x, 10, side.stock[1], "inout"), y = tween(0, y, 10, side.stock[2], "inout"),
      scale_x = { [0] = 1, [4] = { 0, "in" }, [8] = { 1, "out" } }, opacity = tween(10, 1, 13, 0),
      part("back", { picture = "back_" .. side.size, visible = during(4, 15) }),
      face(side.size, slot, { visible = during(0, 4) }),
    }),
  }
end

local function discard(side, slot, x, y)
  local away = side.letter == "a" and -1 or 1
  return 14, {
    part("card", {
      x = x, y = { [0] = y, [4] = { y - away * 18, "out" }, [13] = { y + away * 70, "in" } },
      rotation = tween(4, 0, 13, 35, "in"), scale = tween(4, 1, 13, 0.3, "in"), opacity = tween(7, 1, 13, 0),
      face(side.size, slot),
    }),
    motion.burst("dust", { picture = "sparkle", at = 4, life = 10, x = x, y = y, radius = 80, scale = 0.5 }),
  }
end

-- Two halves riffle into one pile, around the stock's own place.
local function shuffle(side)
  local cards = {}
  for i = 1, 6 do
    local outwards = i % 2 == 0 and 1 or -1
    local back = 6 + i
    cards[i] = part("back" .. i, {
      picture = "back_" .. side.size, y = (i - 6) * 2,
      x = { [0] = 0, [4] = { outwards * 66, "out" }, [back - 2] = outwards * 66, [back + 1] = { 0, "in" } },
      rotation = { [0] = 0, [4] = outwards * 14, [back - 2] = outwards * 14, [back + 1] = 0 },
    })
  end
  return 14, { part("pile", { scale = tween(0, 0.4, 4, 1, "out"), cards }) }
end

local SLOT_MOTIONS = { deal, idle, selected, use, to_stock, [7] = discard, [8] = too_dear }

local hand = motion.pack("card_anim/card_anim.ssbp", { density = 2 })
hand:image("sparkle", "ui/sparkle.png")
hand:image("rays", "ui/rays.png")
hand:picture("aura", aura("l", 16))
for _, side in pairs { board.SIDES[0], board.SIDES[1] } do
  local size = card_face.SIZES[side.size]
  hand:picture("back_" .. side.size, { size.width, size.height }, card_face.back(side.size))
  hand:motion("card_anim00/anim00_" .. side.letter, shuffle(side))
  for number, make in pairs(SLOT_MOTIONS) do
    for slot = 0, 4 do
      local name = ("card_anim%02d_%s/anim%02d_%d%s"):format(number, side.letter, number, slot, side.letter)
      hand:motion(name, make(side, slot, board.place(side.hand, slot)))
    end
  end
end
hand:bake()

local function hint(title, color, degrees)
  return art.join {
    art.rect(-70, -62, 140, 124, 22, { fill = palette.night, stroke = color, width = 3 }),
    art.arrow(0, -30, 44, { fill = color, width = 3 }, degrees),
    art.text("フリックで", 0, 8, 19, { outline = 0 }),
    art.text(title, 0, 37, 28, { outline = 0, fill = color }),
  }
end

local function window(frames, scale, opacity, sway)
  return frames, {
    part("window", {
      x = SHOWCASE.x, y = SHOWCASE.y, opacity = opacity,
      part("use", { picture = "use", x = -232, y = sway and motion.swing(0, 10, frames) }),
      part("discard", { picture = "discard", x = 232, y = sway and motion.swing(0, -10, frames) }),
      part("card", { scale = scale, face("ll", 0) }),
    }),
  }
end

local popup = motion.pack("card_anim_popupwindow/card_anim_popupwindow.ssbp", { density = 2 })
popup:picture("use", { 146, 130 }, hint("使う", palette.sun, 180))
popup:picture("discard", { 146, 130 }, hint("捨てる", palette.pale_sky, 0))
popup:motion("anim_window00/anim_window00", window(6, tween(0, 0.45, 5, SHOWCASE.scale, "back"), tween(0, 0, 3, 1)))
popup:motion("anim_window01/anim_window01", window(36, SHOWCASE.scale, 1, true))
popup:motion("anim_window02/anim_window02", window(4, tween(0, SHOWCASE.scale, 3, 0.5, "in"), tween(0, 1, 3, 0)))
popup:bake()
