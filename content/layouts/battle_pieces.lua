-- What a battle makes while it runs: capsule coins, floating numbers and its menu. The coins and the numbers have no
-- size, so that their origin is their middle.
local art, board, palette, ui = require "art", require "battle_board", require "palette", require "ui"

local function coin(file, side)
  local radius = side.capsules.radius
  local function mark(width)
    return art.glow(width / 2, width / 2, width / 2, palette.sun)
      .. art.circle(width / 2, width / 2, radius + 1, { stroke = palette.white, width = 6 })
  end
  ui.layout(file, ui.root {
    size = 0,
    ui.sprite { "mark", svg = mark, size = radius * 3.2, visible = false },
    ui.sprite { "bg", size = radius * 2 - 2 },
    ui.bitmap_text { "number", size = { 72, 50 }, align = "center", valign = "center", shrink = true, wrap = false,
      scale = radius / 40 },
    ui.sprite { "pointer", picture = "ui/pointer.png", size = 34, visible = false,
      y = side.letter == "a" and radius + 12 or -radius - 12, rotation = side.letter == "a" and 0 or 180 },
    ui.each(0, 2, function(i)
      return ui.sprite { "debuff_" .. i, size = 28, at = { (i - 1) * 25, 10 - radius }, visible = false }
    end),
  }, {
    flash_loop = {
      ui.show("mark"), ui.blink("mark", { frames = 40, opacity = 130 }),
      ui.show("pointer"), ui.bob("pointer", { frames = 40, distance = side.letter == "a" and 7 or -7 }),
    },
  })
end

coin("CoinL.csb", board.SIDES[0])
coin("CoinM.csb", board.SIDES[1])

-- Hidden until its animation starts, which may be after a delay. It keeps rising, to clear the way for the next hit.
local function floating(file, child, font, animation, rise, frames)
  ui.layout(file, ui.root { size = 0,
    ui.bitmap_text { child, font = font, opacity = 0, size = { 250, 90 }, align = "center", valign = "center",
      shrink = true, wrap = false },
  }, {
    [animation] = {
      ui.track(child, "scale", { { 0, 1.9 }, { 9, 1, "backOut" } }),
      ui.track(child, "y", { { 0, 0 }, { 10, rise * 0.35, "out" }, { frames, rise } }),
      ui.track(child, "opacity", { { 0, 120 }, { 3, 255 }, { frames - 12, 255 }, { frames, 0 } }),
    },
  })
end

floating("Number.csb", "number", "H-mini.fnt", "number", 110, 44)
floating("CapNum.csb", "number", "H-mini.fnt", "damage", 62, 54)
floating("Damage.csb", "damage", "H-export.fnt", "damage", 170, 54)

local function switch(name, caption, emoji, x)
  return ui.well { name, style = "lilac", radius = 20, size = { 250, 164 }, at = { x, 540 },
    ui.icon { emoji = emoji, size = 36, at = { 38, 126 } },
    ui.text { text = caption, size = 25, left = 60, right = 14, y = 126 },
    ui.picture_button { "button", picture = "ui/button_cancel_72.png", slice = { 36, 33, 36, 37 },
      size = { 200, 72 }, y = 54,
      ui.image { "lit", picture = "ui/button_green_72.png", slice = { 36, 33, 36, 37 }, inset = 0 },
      ui.label { "title", size = 30, y = 38 },
    },
  }
end

ui.layout("BattlePopup.csb", ui.screen {
  ui.window {
    size = { 580, 540 },
    ui.chip { text = "勝利条件", style = "orange", top = 58 },
    ui.text { "description", size = 28, box = { 30, 346, 520, 96 } },
    ui.group { "num_0", visible = false,
      ui.button { "button_0", style = "red", size = { 240, 84 }, at = { 160, 84 } },
    },
  },
  switch("auto", "オートバトル", "🤖", 190),
  switch("baisoku", "倍速バトル", "⏩", 450),
  ui.button { "close_button", text = "閉じる", style = "cancel", size = { 240, 84 }, at = { 450, 382 } },
})
