-- The pages and the dialog that show one character.
local art, bars, card_cells, cells = require "art", require "bars", require "card_cells", require "cells"
local palette, ui = require "palette", require "ui"

local PARAMS = { [0] = { "💪", "筋力" }, { "📚", "知識" }, { "🏃", "体力" }, { "✨", "容姿" }, { "💭", "妄想" } }
local COLUMN = 284

-- A round stage under a spotlight, for a figure that stands on the origin of the node.
local function stand(name, at, scale)
  local function disc(width, height)
    return art.ellipse(width / 2, height / 2, width / 2 - 3, height / 2 - 3, { fill = palette.white, width = 3 })
  end
  return ui.group { name, at = at, scale = scale,
    ui.sprite { picture = "ui/glow.png", size = 300, at = { 0, 110 }, z = -1 },
    ui.sprite { svg = disc, size = { 170, 40 }, at = { 0, 2 }, z = -1 },
  }
end

-- The game places the level by its centre, around x = 195, and the word "MAX" around 230.
local function status(left, bottom, visible)
  local function caption(text, y)
    return ui.text { text = text, size = 24, color = palette.lilac, left = 20, y = y }
  end
  local function number(name, y)
    return ui.text { name, size = 30, color = palette.white, right = 18, width = 150, y = y }
  end
  return ui.panel { "status", style = "night", radius = 20, box = { left, bottom, COLUMN, 164 }, visible = visible,
    caption("レベル", 130), caption("攻撃力", 82), caption("HP", 34),
    ui.text { "level", size = 30, color = palette.white, at = { 195, 130 } },
    ui.text { "max", size = 24, color = palette.lilac, width = 36, at = { 252, 128 },
      ui.text { text = "/", size = 24, color = palette.lilac, x = -8 },
    },
    number("atk", 82), number("hp", 34),
  }
end

local function training_params(left, bottom)
  return ui.panel { "traning_param", radius = 20, box = { left, bottom, COLUMN, 240 }, visible = false,
    ui.each(0, #PARAMS, function(index)
      local y = 208 - index * 44
      return {
        ui.icon { emoji = PARAMS[index][1], size = 30, left = 18, y = y },
        ui.text { text = PARAMS[index][2], size = 24, left = 58, y = y },
        ui.text { "param_" .. index, size = 28, color = palette.deep_violet, right = 18, width = 130, y = y },
      }
    end),
  }
end

ui.layout("CharaInfo.csb", ui.screen {
  ui.backdrop {},
  ui.panel { style = "pale_sky", box = { 16, 428, 608, 500 } },
  stand("chara", { 172, 484 }, 1.45),
  ui.panel { "head", style = "violet", radius = 20, box = { 16, 884, 608, 76 },
    ui.sprite { "kind", size = 52, left = 14 },
    ui.label { "name", size = 32, left = 76, width = 370 },
    ui.sprite { "rare", size = { 168, 48 }, left = 460 },
  },
  status(324, 706, false),
  training_params(324, 452),
  ui.panel { "desc_head", box = { 16, 276, 608, 142 },
    ui.text { "description", size = 24, inset = { 24, 12, 24, 12 }, align = "left" },
  },
  ui.group { "behavior",
    ui.button { "card_button", text = "カード", emoji = "🃏", style = "sky", size = { 300, 80 }, y = 226 },
  },
  ui.group { "header", bars.header() },
  ui.return_button { at = { 546, 1000 } },
}, {
  alone = { ui.track("chara", "x", { { 0, 320 } }) },
})

local function card_line(index, y)
  return {
    ui.grid({ count = 5, step = card_cells.STEP, center = { 320, y } }, function(_, at)
      return ui.well { style = "flat", radius = 12, size = { 102, 150 }, at = at, opacity = 130 }
    end),
    ui.group { "card_line_" .. index, visible = false, card_cells.row({ 320, y }, false) },
  }
end

ui.layout("CharaEquipPopup.csb", ui.screen {
  ui.dialog { size = { 616, 880 } },
  ui.well { style = "lilac", radius = 20, box = { 28, 664, 290, 290 } },
  stand("chara", { 172, 694 }, 1.05),
  ui.group { "head",
    ui.label { "name", size = 32, width = 330, y = 1008 },
    ui.sprite { "kind", size = 64, at = { 362, 892 } },
    ui.sprite { "rare", size = { 196, 56 }, left = 408, y = 892 },
  },
  status(328, 664, true),
  ui.well { box = { 26, 258, 588, 372 } },
  ui.chip { text = "装備カード", style = "violet", left = 36, y = 630 },
  card_line(0, 528),
  card_line(1, 356),
  -- The arrow points up at the button from below, off the card slots above it.
  ui.group { "tutorial", ui.highlight { 24, target = "popup/num_1/button_1", below = true, arrow_size = 40 } },
})

local function ring(side)
  local center = side / 2
  return {
    art.circle(center, center, center - 18, { stroke = palette.sun, width = 4, opacity = 0.5 }),
    art.each(0, 11, function(index)
      return art.group { x = center, y = center, rotate = index * 30, art.sparkle(0, 18 - center, 16, palette.sun) }
    end),
  }
end

local function form(index, x, caption, style)
  return {
    stand("chara_" .. index, { x, 596 }, 1.1),
    ui.chip { text = caption, style = style, width = 96, at = { x - 72, 530 } },
    ui.sprite { "rare_" .. index, size = { 168, 48 }, left = x - 16, y = 530 },
  }
end

ui.layout("CharaEvolution.csb", ui.screen {
  ui.group { "bg", clip = true,
    ui.backdrop { style = "violet" },
    ui.sprite { "right", svg = ring, size = 500, y = 700 },
    ui.sprite { "left", svg = ring, size = 340, y = 700 },
  },
  ui.return_button { at = { 546, 1000 } },
  ui.panel { style = "night", radius = 20, box = { 16, 892, 608, 68 } },
  ui.label { "name", size = 30, left = 40, width = 430, y = 926 },
  ui.label { "level", size = 30, right = 40, width = 120, y = 926 },
  form(0, 156, "進化前", "sky"),
  form(1, 484, "進化後", "pink"),
  ui.sprite { svg = art.arrow(44, 44, 88, art.gradient("#fff08a", palette.sun), -90), size = 88, y = 700 },
  ui.panel { "goods", box = { 16, 292, 608, 168 },
    ui.chip { text = "必要なグッズ", style = "violet", left = 20, top = -17 },
    cells.row { 304, 78 },
  },
  ui.button { "evo_button", text = "進化", size = { 320, 84 }, y = 234 },
})
