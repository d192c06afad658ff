-- The battle screen. The layers that cards, capsules and members move between all lie on the screen's origin, so a
-- position means the same in each of them.
local art, board, card_face = require "art", require "battle_board", require "card_face"
local hud, outcome = require "battle_hud", require "battle_outcome"
local highlights, palette, ui = require "highlights", require "palette", require "ui"

local FIELD = { 0, board.FIELD_BOTTOM, ui.WIDTH, board.FIELD_HEIGHT }
local FIELD_MIDDLE = { ui.WIDTH / 2, 650 }
--- By the size of the team; 0 is a boss's escort.
local MEMBER_SCALES, BOSS_SCALE = { [0] = 0.62, 0.9, 0.85, 0.8, 0.76, 0.72 }, 1.05
--- The game lowers a boss's front position by this much, so its formation is raised by as much.
local BOSS_DROP = 100

-- The player's members by their number, as { x, y }. The opponent's are the mirror image.
local FORMATIONS = {
  [0] = { { 170, 452 }, { 52, 560 }, { 48, 444 }, { 250, 570 }, { 150, 590 } },
  { { 160, 476 } },
  { { 198, 466 }, { 84, 520 } },
  { { 216, 474 }, { 118, 556 }, { 74, 446 } },
  { { 222, 462 }, { 168, 566 }, { 104, 442 }, { 58, 548 } },
  { { 238, 490 }, { 172, 584 }, { 150, 438 }, { 70, 576 }, { 56, 450 } },
}

local function formation(side, count)
  local lift = side == 1 and count == 0 and BOSS_DROP or 0
  return ui.layer { "type_" .. count, at = { 0, lift }, size = { ui.WIDTH, ui.HEIGHT }, visible = false,
    ui.each(0, 4, function(member)
      local x, y = table.unpack(FORMATIONS[count][member + 1] or FORMATIONS[5][member + 1])
      local scale = count == 0 and member == 0 and BOSS_SCALE or MEMBER_SCALES[count]
      -- The lower on the field, the nearer.
      return ui.group { "pos_" .. member, at = { side == 0 and x or ui.WIDTH - x, y - lift },
        scale = scale, z = 1000 - y }
    end),
  }
end

local function team(side)
  return ui.layer { "p" .. side, ui.each(0, 5, function(count) return formation(side, count) end) }
end

local function ground(width, height)
  return {
    art.fill(width, height, art.gradient("#2f2663", palette.night, "#2f2663")),
    art.dots(width, height, 40, 3, palette.violet, 0.16),
  }
end

local function ring(side)
  local center, line = side / 2, { stroke = palette.violet, width = 3, opacity = 0.35 }
  return { art.circle(center, center, center - 4, line), art.burst(center, center, center - 6, center * 0.6, 8, line) }
end

local function backdrop()
  return ui.layer { "bg_1",
    ui.image { "up_bg", svg = ground, box = { 0, board.FIELD_TOP, ui.WIDTH, ui.HEIGHT - board.FIELD_TOP } },
    ui.image { "down_bg", svg = ground, box = { 0, 0, ui.WIDTH, board.FIELD_BOTTOM } },
    ui.sprite { "sub_0", svg = ring, size = 300, at = { 320, 110 } },
    ui.sprite { "sub_1", svg = ring, size = 300, at = { 320, 1070 } },
    ui.each(0, 1, function(side)
      return ui.sprite { "bg_frame_" .. side, size = { ui.WIDTH, 100 }, y = board.SIDES[side].capsules.y }
    end),
  }
end

local function capsule_row(side)
  local row = board.SIDES[side].capsules
  return ui.layer { "cap_main_" .. side, ui.each(0, 6, function(slot)
    local x, y = board.place(row, slot)
    return ui.group { "pos_" .. slot, at = { x - row.radius, y - row.radius }, size = row.radius * 2, anchor = 0 }
  end) }
end

local function hand_button(slot)
  local x, y = board.place(board.SIDES[0].hand, slot)
  return ui.touch_area { "button_" .. slot, at = { x, y + 6 }, size = { 112, 200 } }
end

local function stock(side)
  return ui.group { "stock_" .. side, at = board.SIDES[side].stock, visible = false }
end

local function help()
  local size = card_face.SIZES.ll
  return {
    ui.bubble { "help", size = { 420, 76 }, y = 250, visible = false },
    ui.group { "card_desc", visible = false },
    ui.group { "turn_card", at = { board.SHOWCASE.x, board.SHOWCASE.y }, size = { size.width, size.height },
      scale = board.SHOWCASE.scale, visible = false },
  }
end

-- A small arrow over a hand card, between the two capsules above it, so that it hides neither of their numbers.
local HAND_ARROW_SIZE = 48

local function hand_arrow(slot)
  local capsules, hand = board.SIDES[0].capsules, board.SIDES[0].hand
  local x = board.place(capsules, slot) + capsules.step / 2
  local _, y = board.place(hand, slot)
  return { x, y + card_face.SIZES.l.height / 2 + 2, size = HAND_ARROW_SIZE, name = "slot_" .. slot }
end

-- It lies beneath the enlarged card, which has to stay readable while the hand is pointed at. The tutorial's
-- three cards leave the last two slots of the hand empty, and the hints stand there, beside the cards they name.
-- The first card is the leftmost, and then the attack cards are named, and then whichever card is left: the game
-- shows only the arrows over cards.
local function tutorial()
  local first_cards, hint_box = { 32, 12, 350, 204 }, { 392, 22, 236, 176 }
  -- The first lesson names the leftmost card, and leaves the others dimmed, out of reach.
  local first_card = { 32, 12, 118, 204 }
  -- The bar's words fill it but for the gap left of the end-turn button: the arrow over the capsules stands in it,
  -- and that over the button stands left of "TURN".
  local turn = hud.END_TURN
  local turn_left, turn_top = turn.at[1] - turn.size[1] / 2, turn.at[2] + turn.size[2] / 2
  local small = highlights.SMALL_ARROW
  local function hand_lesson(number, slots, text, hole)
    local arrows = {}
    for index, slot in ipairs(slots) do
      arrows[index] = hand_arrow(slot)
    end
    return ui.highlight { number, hole = hole or first_cards, arrows = arrows, text = text, text_box = hint_box, z = 0 }
  end
  return ui.layer { "tutorial", visible = false,
    ui.highlight { 0, hole = { 4, 830, 632, 58 }, z = 0 },
    ui.highlight { 1, hole = { 14, 208, 612, 108 }, arrows = { { turn_left - 2, 316, size = small } }, z = 0 },
    ui.highlight { 2, target = "center/center/left", z = 0 },
    hand_lesson(3, { 0 }, "カードを\nタップして、\n上にフリック！", first_card),
    hand_lesson(4, { 1, 2 }, "もう1枚\n使ってみよう！"),
    hand_lesson(5, { 0, 1, 2 }, "カードを\nタップして、\n下にフリック！"),
    ui.highlight { 30, target = "center/center/button", arrows = { { turn_left + 20, turn_top + 8, size = small } },
      z = 0 },
    ui.veil { 7 },
    -- On the ground right of the opponent: clear of the bar below and of the enlarged card's hint above, which leaves
    -- the sky too low for the button and its caption.
    ui.replay_button { at = { 580, 500 }, visible = false },
  }
end

local function stocks_fade(fade, toggle, frame)
  return ui.each(0, 1, function(side)
    return { fade("stock_" .. side, { frames = 8 }), toggle("stock_" .. side, frame) }
  end)
end

ui.layout("Battle.csb", ui.screen {
  ui.touch_area { "tap" },
  backdrop(),
  ui.sprite { "bg_0", picture = "spot_000.png", box = FIELD },
  ui.sprite { "bg_shadow", box = FIELD, visible = false },
  ui.rect { "bg_fade", fill = palette.alpha(palette.night, 0.62), box = FIELD, opacity = 0 },
  ui.rect { fill = palette.ink, box = { 0, board.FIELD_TOP - 2, ui.WIDTH, 4 } },
  ui.layer { "chara", team(0), team(1) },
  ui.group { "pos_front", at = { ui.WIDTH / 2, 462 } },
  ui.group { "battle_pos_0", at = { 150, 590 } },
  ui.group { "battle_pos_1", at = { 490, 590 } },
  ui.layer { "effect_0" },
  ui.layer { "effect_1" },
  hud.status(),
  hud.bar(),
  ui.each(0, 1, function(side) return { stock(side), capsule_row(side), ui.layer { "card_main_" .. side } } end),
  ui.layer { "card_main_0_after", ui.each(0, 4, hand_button) },
  hud.versus(),
  tutorial(),
  ui.layer { "card_popup" },
  help(),
  ui.layer { "force_anime_cap" },
  ui.layer { "force_anime" },
  ui.layer { "particle" },
  ui.group { "message", at = FIELD_MIDDLE },
  outcome.nodes(FIELD_MIDDLE),
}, {
  start = {
    ui.track("p0", "x", { { 0, -330 }, { 44, 0, "out" } }),
    ui.track("p1", "x", { { 0, 330 }, { 44, 0, "out" } }),
    ui.slide_in("status_0", { from = "top", distance = 40, delay = 20 }),
  },
  ready = outcome.ready(),
  fadeIn = stocks_fade(ui.fade_in, ui.show, 0),
  fadeOut = stocks_fade(ui.fade_out, ui.hide, 8),
  turn_skip = outcome.turn_skip(),
  win = outcome.win(),
  lose = outcome.lose(),
})

-- These two have no nodes of their own: they play on the bar, and on a side's power-up mark.
ui.layout("Core.csb", ui.root { size = 0 }, {
  open = {
    external = true,
    ui.track("shutter", "scaleY", { { 0, 1 }, { 8, 0, "in" } }),
    ui.track("shutter", "visible", { { 0, true }, { 8, false, "step" } }),
  },
  close = {
    external = true,
    ui.track("shutter", "scaleY", { { 0, 0 }, { 10, 1, "backOut" } }),
    ui.track("shutter", "visible", { { 0, true } }),
  },
})

ui.layout("Soul.csb", ui.root { size = 0 }, {
  change_start = { external = true, ui.track("icon", "scale", { { 0, 1 }, { 14, 1.9, "backOut" } }) },
  change_end = { external = true, ui.track("icon", "scale", { { 0, 1.9 }, { 18, 1, "bounceOut" } }) },
})
