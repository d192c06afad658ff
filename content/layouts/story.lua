-- The story player. Portraits stand on the message window and move with it.
local art, palette, ui = require "art", require "palette", require "ui"

-- The player puts the window's node at its normal height, 141.4; the box hangs that far below the node, so
-- that at that height it stands on the bottom edge and the scene runs down behind it. The stories give their
-- heights for the node, so a box moved to 10 points above the bottom is placed at 151.
local WINDOW_Y, WINDOW_H = 141.4, 262
local DROP = -WINDOW_Y

local function portrait(index, x, anchor_x)
  return ui.sprite { "chara_" .. index, at = { x, 255 }, anchor = { anchor_x, 0.06 }, scale = 0.88,
    flip_x = index == 1, visible = false }
end

local function cover(name, fill)
  return ui.rect { name, fill = fill, box = { -107, 0, 854, 1136 }, visible = false }
end

local message_window = ui.group { "window_bg", box = { 0, WINDOW_Y, 640, WINDOW_H }, anchor = { 0, 0 },
  -- Shown at the normal height, where nothing lies below the box for it to cover.
  ui.group { "black", at = { 0, DROP } },
  ui.group { "adv", at = { 0, DROP }, portrait(0, 0, 0.14), portrait(1, 640, 0.86), portrait(2, 320, 0.5) },
  ui.sprite { "frame", size = { 632, WINDOW_H }, at = { 320, DROP + WINDOW_H / 2 }, svg = art.join {
    art.plate(632, WINDOW_H, 28, art.gradient(palette.deep_violet, palette.night)),
    art.rect(10, 10, 612, WINDOW_H - 20, 19, { stroke = palette.white, width = 3, opacity = 0.85 }),
  } },
  ui.group { "text", at = { 40, DROP + 208 }, size = { 1, 1 }, anchor = { 0, 0 } },
  ui.panel { "name_head", style = "pink", radius = 20, box = { 24, DROP + 232, 280, 56 }, visible = false,
    ui.label { "name", size = 28, width = 250, align = "center" },
  },
  ui.sprite { "page", size = 40, at = { 586, DROP + 40 }, visible = false,
    svg = art.polygon({ 5, 9, 35, 9, 20, 33 }, palette.sun) },
  ui.button { "log_button", text = "ログ", style = "violet", size = { 108, 64 }, font_size = 24,
    at = { 566, DROP + 262 } },
}

ui.layout("Story.csb", ui.screen {
  ui.group { "main",
    ui.touch_area { "tap", box = { -107, 0, 854, 1136 } },
    ui.sprite { "bg", size = { 640, 1136 }, visible = false },
    ui.sprite { "allbg", size = { 640, 1136 }, visible = false },
    message_window,
    cover("black_all", "#000000ff"),
    cover("black_bg_all", "#000000ff"),
    cover("white_bg_all", "#ffffffff"),
    ui.group { "text_area" },
    -- It dims as a dialog's backing does, past the popups' clip and over the walls of the wide design.
    ui.group { "select", box = { 0, 0, 640, 1136 }, visible = false,
      ui.dim { box = { -107, 0, 854, 1136 }, touch = false, ignoresClips = true, z = -1 },
      ui.list { "list", box = { 20, 420, 600, 500 }, centered = true },
    },
    ui.button { "fast_button", text = "早送り", style = "sky", size = { 150, 68 }, font_size = 24, at = { 392, 1086 },
      ui.badge { "on", text = "ON", style = "sun", font_size = 16, size = { 52, 30 }, at = { 14, 62 }, visible = false },
    },
    ui.button { "skip_button", text = "スキップ", style = "cancel", size = { 150, 68 }, font_size = 24, at = { 552, 1086 } },
    ui.rect { "log", fill = palette.alpha(palette.night, 0.94), touch = true, box = { 0, 0, 640, 1136 }, visible = false,
      ui.title_tab { text = "これまでの会話", y = 1070 },
      ui.list { "log_list", inset = { 10, 130, 10, 150 }, spacing = 10, centered = false },
      ui.button { "log_close_button", text = "閉じる", style = "cancel", y = 80 },
    },
  },
})

ui.layout("StorySelect.csb", ui.root { size = { 560, 100 },
  ui.row { "button", size = { 560, 88 } },
  ui.text { "text", size = 28, width = 510, align = "center" },
})
