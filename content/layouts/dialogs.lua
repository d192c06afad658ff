-- The common dialogs, what lies behind them, and the overlay of a request under way.
local palette, ui = require "palette", require "ui"

bake.bundled()

-- The backing bounces with its dialog, so it reaches well past the screen.
-- A dialog's layer shows only the middle, but its backing dims the walls beside it as well.
ui.layout("Gray.csb", ui.screen { ui.dim { size = { 1040, 1380 }, ignoresClips = true } })

ui.layout("Popup.csb", ui.screen { ui.dialog {} })
ui.layout("LargePopup.csb", ui.screen { ui.dialog { size = { 580, 540 } } })

local function reward_button(index, style, x)
  return ui.button { "button_" .. index, style = style, size = { 240, 84 }, at = { x, 72 } }
end

ui.layout("IncentivePopup.csb", ui.screen {
  ui.window {
    size = { 580, 600 },
    ui.well { style = "lilac", radius = 20, inset = { 28, 56, 28, 300 } },
    ui.group { "shine", inset = { 28, 56, 28, 300 }, clip = true, ui.rays { "rays", size = 420, color = "#ffe36e" } },
    ui.text { "name", size = 30, color = palette.deep_violet, width = 524, y = 262 },
    ui.text { "description", size = 24, box = { 37, 128, 506, 104 } },
    ui.group { "num_0", visible = false, reward_button(0, "confirm", 290) },
    ui.group { "num_1", visible = false, reward_button(0, "sky", 160), reward_button(1, "orange", 420) },
  },
  ui.sprite { "icon", size = 184, y = 686 },
}, {
  loop = { ui.spin("rays", { frames = 960 }), ui.bob("icon", { distance = 10, frames = 120, times = 8 }) },
})

ui.layout("News.csb", ui.screen {
  ui.panel { "board", inset = { 20, 110, 20, 80 }, touch = true },
  ui.title_tab { "header", size = { 480, 70 }, top = 76 },
  ui.group { "list", anchor = { 0, 1 }, at = { 40, 976 }, size = { 560, 770 } },
  ui.group { "ng", visible = false,
    ui.icon { emoji = "📡", size = 120, y = 680 },
    ui.text { "text", text = "ページを読み込めませんでした。\n通信状況を確認してください。", size = { 520, 90 }, y = 550 },
  },
  ui.button { "close_button", text = "閉じる", style = "cancel", size = { 240, 84 }, y = 144 },
})

ui.layout("Loading.csb", ui.screen {
  size = { ui.WIDE, ui.HEIGHT },
  ui.touch_area { "shield", fill = palette.alpha(palette.night, 0.25) },
  ui.panel { "board", size = { 300, 232 }, y = 560 },
  -- The board reaches down to hold the cancel button while that shows.
  ui.panel { "board_cancel", size = { 300, 356 }, y = 498, visible = false },
  ui.group { "pos", at = { ui.WIDE / 2, 536 }, scale = 0.55 },
  ui.group { "loadbar", size = { 240, 16 }, y = 514, ui.gauge { "bar", style = "pink", size = { 240, 16 } } },
  ui.text { "message", size = 26, width = 260, y = 478 },
  ui.button { "cancel_button", text = "キャンセル", style = "cancel", y = 380, visible = false },
})
