-- The menu of battles against other players, its three lobbies and the lines of their lists.
local art, palette, ui = require "art", require "palette", require "ui"

bake.picture("pvp/search_window.png", 458, 52, art.plate(458, 52, 14, palette.white))

local LINE_WIDTH = 584

local function ring(side)
  local center = side / 2
  return {
    art.circle(center, center, center - 30, { stroke = palette.white, width = 6, opacity = 0.6 }),
    art.each(0, 7, function(index)
      return art.group { x = center, y = center, rotate = index * 45, art.sparkle(0, 30 - center, 26) }
    end),
  }
end

local function ground(style)
  return ui.group { "bg", clip = true,
    ui.backdrop { style = style },
    ui.sprite { "right", svg = ring, size = 420, at = { 540, 780 } },
    ui.sprite { "left", svg = ring, size = 420, at = { 100, 340 } },
  }
end

local function portrait(number, x, y, height, flipped)
  local picture = ("chara_adv%d.png"):format(number)
  return ui.sprite { picture = picture, size = { height * 0.8, height }, at = { x, y }, flip_x = flipped }
end

local function versus_mark(side)
  return { art.burst(side / 2, side / 2, side / 2 - 4, side / 3, 12, palette.sun),
    art.text("VS", side / 2, side / 2, side * 0.36, palette.red) }
end

ui.layout("Pvp.csb", ui.screen {
  ground "pink",
  portrait(111, 150, 318, 280, false),
  portrait(105, 490, 318, 280, true),
  ui.sprite { svg = versus_mark, size = 150, y = 310 },
  ui.list { "list", box = { 0, 452, ui.WIDTH, 512 }, spacing = 14, padding = 12, centered = true },
  ui.return_button {},
})

local function empty_note(emoji, text)
  return ui.group { "empty",
    ui.group { size = { 520, 180 },
      ui.icon { emoji = emoji, size = 84, top = 0 },
      ui.text { text = text, size = 24, color = palette.grey, width = 520, height = 80, bottom = 0 },
    },
  }
end

local function lines(inset)
  return ui.list { "list", inset = inset, spacing = 8, padding = 8, centered = true }
end

-- The history is the lobby's own "list", so the board behind it is a sibling.
local function history()
  local inset = { 16, 452, 16, 290 }
  return {
    ui.panel { "board", style = "lilac", inset = inset },
    ui.group { "empty", inset = inset, empty_note("⚔️", "まだ対戦していません。\n最初の一戦に挑みましょう！") },
    lines { 20, 474, 20, 296 },
    ui.chip { text = "最近の対戦相手", style = "violet", left = 36, top = 434 },
  }
end

local function battle_buttons()
  return {
    ui.button { "hensei_button", text = "編成", emoji = "👥", style = "sky", size = { 200, 88 }, at = { 120, 230 } },
    ui.button { "battle_button", text = "バトルへ", emoji = "⚔️", size = { 380, 96 }, at = { 430, 230 },
      ui.group { "mask_data", inset = { 26, 6, 26, 12 } },
    },
  }
end

local function head(style)
  return ui.panel { "head", style = style, inset = { 16, 180, 16, 718 } }
end

ui.layout("PvpRank.csb", ui.screen {
  ui.group { "main",
    ground "pink",
    ui.banner { text = "ランクバトル" },
    head "night",
    ui.sprite { "rank", size = 216, at = { 138, 838 } },
    ui.label { text = "今シーズンの戦績", size = 22, color = palette.sun, left = 258, y = 916 },
    ui.label { "rank_text", size = 26, align = "left", left = 258, width = 350, y = 868 },
    ui.button { "news_button", text = "お知らせ", style = "orange", size = { 170, 68 }, at = { 341, 780 } },
    ui.button { "help_button", text = "ヘルプ", style = "green", size = { 170, 68 }, at = { 521, 780 } },
    history(),
    battle_buttons(),
    ui.return_button {},
  },
})

ui.layout("PvpFree.csb", ui.screen {
  ui.group { "main",
    ground "sky",
    ui.banner { text = "フリーバトル" },
    head "cream",
    portrait(120, 124, 842, 220, false),
    ui.text { text = "気軽に腕だめし！", size = 34, color = palette.deep_violet, left = 236, y = 892 },
    ui.text { text = "勝っても負けても\nランクは変わりません。\n新しいデッキを試しましょう。", size = 24, align = "left",
      box = { 236, 740, 372, 116 } },
    history(),
    battle_buttons(),
    ui.return_button {},
  },
})

local function tab(index, name, text)
  return ui.tab { name .. "_button", text = text, size = { 148, 68 }, at = { 90 + index * 153, 922 } }
end

local function tab_page(name, children)
  return ui.group { name, inset = { 16, 256, 16, 290 }, children }
end

ui.layout("PvpFriend.csb", ui.screen {
  ui.group { "main",
    ground "mint",
    ui.banner { text = "フレンドバトル" },
    ui.panel { "board", style = "lilac", inset = { 16, 256, 16, 290 } },
    tab_page("friend", { empty_note("🤝", "フレンドはまだいません。\n「検索」から探してみましょう。"), lines(6) }),
    tab_page("agree", { empty_note("✉️", "届いている申請はありません。\n「更新」で確認できます。"), lines(6) }),
    tab_page("block", { empty_note("🚫", "ブロック中のプレイヤーはいません。"), lines(6) }),
    tab_page("search", {
      empty_note("🔍", "プレイヤーの名前で探せます。"),
      lines { 6, 88, 6, 6 },
      ui.touch_area { "notouch", inset = { 6, 88, 6, 6 }, visible = false },
      ui.group { "search", size = { 458, 52 }, left = 16, top = 22 },
      ui.button { "search_button", text = "検索", size = { 112, 66 }, right = 14, top = 16 },
    }),
    ui.group { "tab",
      tab(0, "friend", "フレンド"), tab(1, "agree", "承認待ち"), tab(2, "search", "検索"), tab(3, "block", "ブロック中"),
    },
    ui.button { "hensei_button", text = "編成", emoji = "👥", style = "sky", size = { 240, 88 }, at = { 186, 230 } },
    ui.button { "update_button", text = "更新", emoji = "🔄", style = "green", size = { 240, 88 }, at = { 454, 230 } },
    ui.return_button {},
  },
})

ui.layout("PvpLine.csb", ui.root { size = { LINE_WIDTH, 140 },
  ui.panel { style = "white", radius = 20 },
  ui.chip { "win", text = "WIN", style = "pink", font_size = 28, size = { 116, 56 }, left = 16, y = 50, visible = false },
  ui.chip { "lose", text = "LOSE", style = "grey", font_size = 28, size = { 116, 56 }, left = 16, y = 50, visible = false },
  ui.text { "name", size = 26, align = "left", left = 22, width = 380, y = 112 },
  ui.text { "rank", size = 22, color = palette.violet, align = "right", right = 22, width = 150, y = 112 },
  ui.group { "chara",
    ui.grid({ count = 5, step = 85, center = { 358, 52 } }, function(index, at)
      return ui.picture_button { "button_" .. index, picture = "chara_000.png", size = 80, at = at, visible = false,
        ui.sprite { "rare", size = { 77, 22 }, left = 0, top = -2 },
      }
    end),
  },
  ui.picture_button { "all_button", picture = "", inset = 0 },
})

ui.layout("AgreeLine.csb", ui.root { size = { LINE_WIDTH, 180 },
  ui.panel { style = "white", radius = 20 },
  ui.text { "name", size = 28, align = "left", left = 22, width = 380, y = 148 },
  ui.text { "rank", size = 22, color = palette.violet, align = "right", right = 22, width = 150, y = 148 },
  ui.text { "comment", size = 21, color = palette.grey, align = "left", box = { 22, 80, 540, 50 } },
  ui.button { "button_0", style = "cancel", size = { 210, 66 }, right = 236, y = 44 },
  ui.button { "button_1", size = { 210, 66 }, right = 16, y = 44 },
})
