-- The screens on which training parameters are spent: abilities, menu levels and card unlocks.
local art, palette, ui = require "art", require "palette", require "ui"

local PARAM_STEP = 116

local function param_x(index, center)
  return center + (index - 2) * PARAM_STEP
end

--- The five parameters as tiles, with the texts "param_0" to "param_4".
local function params(name, y)
  return ui.group { name, ui.each(0, 4, function(index)
    local x = param_x(index, 320)
    return {
      ui.sprite { picture = ("traning/inmenu_%d.png"):format(index), size = { 112, 72 }, at = { x, y } },
      ui.label { "param_" .. index, size = 28, width = 96, at = { x, y - 14 } },
    }
  end) }
end

--- "<name>_0", an arrow and "<name>_1", about x.
local function change(name, x, y, reach)
  return {
    ui.label { name .. "_0", size = 28, width = reach, at = { x - reach / 2 - 16, y } },
    ui.sprite { size = 22, at = { x, y }, svg = art.polygon({ 4, 3, 19, 11, 4, 19 }, art.flat(palette.pink)) },
    ui.label { name .. "_1", size = 28, width = reach, at = { x + reach / 2 + 16, y } },
  }
end

--- The figure beside its level, attack and HP, on a board whose bottom edge is at y.
local function strength(y)
  local rows = { { "param_lv", "レベル" }, { "param_atk", "攻撃力" }, { "param_hp", "HP" } }
  return {
    ui.panel { style = "night", box = { 226, y, 370, 214 } },
    ui.group { "chara", size = 1, at = { 124, y + 6 }, scale = 0.9 },
    ui.group { "status",
      ui.label { "name", size = 28, width = 330, at = { 411, y + 180 } },
      ui.each(1, 3, function(index)
        local row_y = y + 176 - index * 46
        return {
          ui.text { text = rows[index][2], size = 22, color = palette.pale_sky, left = 246, y = row_y },
          change(rows[index][1], 458, row_y, 100),
        }
      end),
    },
  }
end

--- "lv_menu_0" to "lv_menu_5" in two columns, on a board whose bottom edge is at y.
local function menu_levels(y)
  return {
    ui.panel { style = "night", box = { 36, y, 568, 170 } },
    ui.grid({ count = 6, columns = 2, step = { 276, 50 }, center = { 320, y + 85 } }, function(index, at)
      return ui.group { "lv_menu_" .. index, size = { 264, 46 }, at = at, visible = false,
        ui.text { "name", size = 22, color = palette.pale_sky, left = 4, width = 140 },
        change("param", 204, 23, 42),
      }
    end),
  }
end

local LIST, LIST_PADDING = { 16, 130, 608, 588 }, 6
local ROW_WIDTH, ROW_HEIGHT = 592, 112
local DECIDE_AT, BUTTON_SIZE = { 460, 64 }, { 228, 84 }

local function upgrade_screen(title, status, extra)
  return ui.screen {
    ui.backdrop { style = "pink" },
    ui.banner { text = title, y = 1084 },
    ui.return_button { "close_button", at = { 550, 1084 } },
    status,
    params("now_param", 772),
    ui.panel { box = { 12, 124, 616, 600 } },
    ui.list { "list", box = LIST, spacing = 4, padding = LIST_PADDING },
    ui.button { "reset_button", text = "リセット", style = "cancel", at = { 180, 64 }, size = BUTTON_SIZE },
    ui.button { "decide_button", text = "決定", at = DECIDE_AT, size = BUTTON_SIZE },
    extra,
  }
end

-- The lesson's two taps, each framed whole: the first row, for its plus button, and then the decide button.
local function lesson_holes()
  local margin = 6
  local row_left = LIST[1] + (LIST[3] - ROW_WIDTH) / 2
  local row_bottom = LIST[2] + LIST[4] - LIST_PADDING - ROW_HEIGHT
  return {
    { row_left - margin, row_bottom - margin, ROW_WIDTH + 2 * margin, ROW_HEIGHT + 2 * margin },
    { DECIDE_AT[1] - BUTTON_SIZE[1] / 2 - margin, DECIDE_AT[2] - BUTTON_SIZE[2] / 2 - margin,
      BUTTON_SIZE[1] + 2 * margin, BUTTON_SIZE[2] + 2 * margin },
  }
end

ui.layout("TraningSkillup.csb", upgrade_screen("能力UP", strength(822), ui.group { "tutorial", visible = false,
  -- The plus button is pointed at from the empty list below it, so that the parameters above stay in view.
  ui.highlight { 44, holes = lesson_holes(), arrows = { { 572, 618, -1 }, { 460, 110 } } },
}))

ui.layout("TraningLvup.csb", upgrade_screen("特訓の強化", ui.group { "status",
  ui.label { "name", size = 30, width = 540, y = 1018 },
  menu_levels(820),
}, false))

local PARAM_ICONS = { [0] = "💪", "📖", "👟", "✨", "💭" }

ui.layout("TraningSkillupLine.csb", ui.root { size = { 592, 112 },
  ui.panel { style = "white", radius = 16 },
  ui.text { "name", size = 26, left = 18, y = 84, width = 220 },
  ui.text { "lv", size = 24, color = palette.violet, align = "right", width = 170, at = { 340, 84 } },
  ui.well { style = "ink", radius = 14, box = { 10, 12, 424, 46 } },
  ui.group { "param", ui.each(0, 4, function(index)
    return {
      ui.icon { emoji = PARAM_ICONS[index], size = 26, at = { 30 + index * 83, 35 } },
      ui.label { "param_" .. index, size = 22, width = 52, at = { 72 + index * 83, 35 } },
    }
  end) },
  ui.button { "minus_button", text = "－", style = "sky", size = { 70, 76 }, at = { 474, 56 } },
  ui.button { "plus_button", text = "＋", size = { 70, 76 }, at = { 548, 56 } },
})

ui.layout("TraningPopup.csb", ui.screen {
  ui.dialog { size = { 604, 430 } },
  strength(506),
  ui.group { "tutorial", visible = false,
    -- The arrow points up at the button from below, off the figures above it.
    ui.highlight { 45, target = "popup/num_1/button_1", below = true, arrow_size = 40, z = 0 },
    -- Below the dialog, over the empty list of the screen behind.
    ui.replay_button { at = { 90, 230 } },
  },
})

ui.layout("TraningLvupPopup.csb", ui.screen {
  ui.dialog { size = { 616, 520 } },
  ui.group { "status_0", menu_levels(596) },
  ui.text { text = "強化したあとの残り", size = 22, y = 566 },
  ui.group { "traning_param", ui.each(0, 4, function(index)
    return ui.sprite { "param_" .. index, size = { 112, 72 }, at = { param_x(index, 320), 500 },
      ui.label { "param", size = 28, width = 96, y = 22 },
    }
  end) },
})

ui.layout("TraningCardUnlock.csb", ui.screen {
  ui.backdrop { style = "violet" },
  ui.banner { text = "アンロック", y = 1084 },
  ui.return_button { "close_button", at = { 550, 1084 } },
  ui.group { "card", size = 1, at = { 120, 476 }, anchor = { 0, 0 } },
  ui.label { "description", size = 24, box = { 30, 390, 580, 76 } },
  ui.label { text = "必要な能力", size = 22, y = 368 },
  params("unlock_param", 312),
  ui.label { text = "いまの能力", size = 22, y = 244 },
  params("now_param", 188),
  ui.button { "unlock_button", text = "アンロック", y = 76 },
})
