-- The menu and its dialogs: options, profile and the text entries. Also the present box.
local palette, ui = require "palette", require "ui"

ui.layout("Menu.csb", ui.screen { ui.list { "list", box = { 0, 182, ui.WIDTH, 780 }, spacing = 12 } })

ui.layout("MenuLine.csb", ui.root { size = { 592, 116 },
  ui.group { "head", opacity = 0,
    ui.row { "button" },
    ui.sprite { "icon", size = 84, left = 20 },
    ui.text { "text", size = 32, left = 126, width = 400 },
    ui.sprite { picture = "ui/chevron.png", size = { 24, 32 }, right = 26, flip_x = true, color = palette.violet },
  },
}, {
  start = { ui.slide_in("head", { from = "right" }), ui.fade_in "head" },
})

local function option(name, emoji, words, y)
  return ui.well { name, size = { 516, 100 }, y = y,
    ui.icon { emoji = emoji, size = 52, left = 22 },
    ui.text { text = words, size = 30, left = 92 },
    ui.picture_button { "button", picture = "option_on.png", size = { 176, 72 }, right = 18,
      ui.label { "title", size = 21, width = 52 },
    },
  }
end

ui.layout("OptionPopup.csb", ui.screen {
  ui.dialog { size = { 580, 430 } },
  option("bgm", "🎵", "BGM", 668),
  option("se", "🔔", "効果音", 554),
})

local function caption(words)
  return ui.text { text = words, size = 21, color = palette.violet, left = 22, top = 10, width = 240 }
end

local function editable(name, words, button, top)
  return ui.well { name, size = { 532, 112 }, top = top,
    caption(words),
    ui.text { "text", size = 32, left = 22, width = 340, y = 40 },
    ui.button { button, text = "変更", style = "sky", size = { 140, 72 }, right = 16 },
  }
end

local function fact(name, words, top)
  return ui.group { name, size = { 532, 96 }, top = top,
    caption(words),
    ui.text { "text", size = 28, left = 22, width = 488, y = 32 },
  }
end

ui.layout("Profile.csb", ui.screen {
  ui.window { "bg", title = "プロフィール", size = { 580, 740 },
    editable("user_name", "名前", "name_button", 56),
    editable("user_comment", "一言コメント", "comment_button", 180),
    ui.well { "user_info", size = { 532, 300 }, top = 304,
      fact("level", "レベル", 2),
      fact("id", "プレイヤーID", 96),
      ui.button { "data_button", text = "機種変更コード確認", style = "violet", size = { 380, 76 }, bottom = 20 },
    },
  },
  ui.button { "close_button", text = "閉じる", style = "cancel", size = { 240, 84 }, y = 268 },
})

ui.layout("DataCodeCheck.csb", ui.screen {
  ui.dialog { description = { inset = { 36, 70, 36, 250 }, wrap = false },
    ui.text { "warning", text = "このコードがあれば誰でもデータを引き継げます。\nほかの人には教えないでください。",
      size = 22, color = palette.warning, box = { 24, 140, 532, 84 } },
  },
})

local function entry(layout, title, prompt)
  ui.layout(layout, ui.screen {
    ui.window { title = title,
      ui.text { "prompt", text = prompt, size = 26, width = 520, y = 300 },
      ui.panel { "field", style = "night", radius = 16, size = { 520, 72 }, y = 208 },
      ui.group { "input", size = { 480, 36 }, y = 208 },
      ui.button { "close_button", text = "閉じる", style = "cancel", size = { 240, 84 }, at = { 160, 72 } },
      ui.button { "send_button", text = "決定", size = { 240, 84 }, at = { 420, 72 } },
    },
  })
end

entry("NamePopup.csb", "名前入力", "あなたの名前を教えてください")
entry("CommentPopup.csb", "一言コメント入力", "ほかのプレイヤーに見せる一言をどうぞ")
entry("DataPopup.csb", "機種変更", "前の端末の機種変更コードを入力してください")

ui.layout("PresentBox.csb", ui.screen {
  ui.window { "board", title = "プレゼント", size = { 600, 880 }, y = 560,
    ui.well { style = "lilac", radius = 20, inset = { 18, 52, 18, 128 } },
  },
  ui.list { "list", box = { 38, 252, 564, 692 } },
  ui.group { "empty", visible = false,
    ui.icon { emoji = "📭", size = 120, y = 660 },
    ui.text { "text", text = "受け取れるプレゼントはありません", size = 26, y = 550 },
  },
  ui.button { "close_button", text = "閉じる", style = "cancel", size = { 220, 84 }, at = { 160, 186 } },
  ui.button { "all_get_button", text = "まとめて受け取る", size = { 304, 84 }, at = { 438, 186 } },
})

ui.layout("PresentLine.csb", ui.root { size = { 544, 116 },
  ui.panel { style = "white", radius = 20 },
  ui.well { size = 92, at = { 62, 58 } },
  ui.sprite { "icon", at = { 62, 58 } },
  ui.sprite { "rare", size = { 91, 26 }, at = { 61, 94 }, visible = false },
  ui.text { "name", size = 28, left = 124, width = 404, y = 78 },
  ui.text { "description", size = 21, color = palette.violet, left = 124, width = 404, y = 36 },
})
