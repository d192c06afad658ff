-- The result of a battle. The game shows only some of the panels, and stacks those under the outcome line itself.
local art, bars, palette, ui = require "art", require "bars", require "palette", require "ui"

local WIDTH = 592
local PARAMETERS = { { "筋力", "💪" }, { "知識", "📚" }, { "体力", "🏃" }, { "容姿", "✨" }, { "妄想", "💭" } }
local SLOT = 100

-- A panel's place in the stack; it stays unseen until its animation brings it in.
local function row(name, height, spec)
  return ui.group { name, size = { WIDTH, height }, y = 600, opacity = 0, spec }
end

local function caption(text, emoji, y)
  return { ui.icon { emoji = emoji, size = 42, left = 22, y = y },
    ui.text { text = text, size = 26, left = 74, y = y } }
end

local function amount(name, y)
  return ui.label { name, text = "0", size = 40, color = palette.sun, right = 28, y = y }
end

local function experience()
  return ui.panel { "exp_head",
    caption("獲得経験値", "⭐", 122), amount("get_exp", 122),
    ui.text { text = "Lv", size = 20, left = 28, y = 68 },
    ui.text { "level", size = 28, left = 56, width = 54, y = 70, align = "center" },
    ui.sprite { picture = "ui/chevron.png", flip_x = true, size = { 16, 22 }, at = { 122, 69 } },
    ui.text { "next_level", size = 32, color = palette.pink, left = 134, width = 62, y = 70, align = "center" },
    ui.gauge { "expbar", style = "green", box = { 212, 59, 348, 20 }, percent = 0 },
    ui.text { text = "次のレベルまで", size = 20, color = palette.grey, right = 120, y = 30 },
    ui.text { "next_exp", size = 24, right = 30, width = 84, y = 30, align = "right" },
    ui.chip { "levelup", text = "レベルアップ！", style = "pink", font_size = 22, size = { 190, 40 }, at = { 118, 28 },
      opacity = 0 },
  }
end

local function rank()
  return ui.panel { "rank_head",
    caption("現在のランク", "🏅", 116),
    ui.text { "rank", size = 32, color = palette.deep_violet, right = 28, width = 300, y = 116, align = "right" },
    caption("ランクアップまで", "🚩", 50),
    ui.text { "next_rank", size = 32, color = palette.pink, right = 28, width = 250, y = 50, align = "right" },
  }
end

local function parameters()
  return ui.panel { "traning_param", ui.grid({ count = 5, step = 110, center = { WIDTH / 2, 62 } }, function(i, at)
    return {
      ui.well { style = "lilac", size = { 102, 92 }, at = at,
        ui.icon { emoji = PARAMETERS[i + 1][2], size = 26, at = { 24, 71 } },
        ui.text { text = PARAMETERS[i + 1][1], size = 21, at = { 64, 71 } },
        ui.text { text = "+", size = 22, at = { 14, 28 } },
      },
      ui.bitmap_text { "param_" .. i, font = "fonts/font_number2.fnt", at = { at[1] + 8, 44 }, size = { 76, 50 },
        align = "center", valign = "center", shrink = true, wrap = false },
    }
  end) }
end

local function slots(make)
  return ui.grid({ count = 5, step = 110, center = { WIDTH / 2, 70 } }, make)
end

local function rewards(name)
  return ui.group { name, slots(function(i, at)
    return ui.group { "button_" .. i, at = at, size = SLOT, ui.group { "button",
      ui.cell { "button", size = SLOT, visible = false,
        ui.sprite { "icon", size = name == "chara" and SLOT or SLOT - 12 },
        ui.sprite { "rare", size = { 98, 28 }, left = 0, top = -2 },
        name == "chara" and ui.label { "lv", size = 20, at = { 50, 14 } },
      },
    } }
  end) }
end

local function heading(words, fill)
  return function(width, height) return art.text(words, width / 2, height / 2, 84, fill) end
end

local function enter(...)
  return ui.stagger({ ... }, ui.slide_in, { frames = 14 })
end

ui.layout("Result.csb", ui.screen {
  ui.backdrop { style = "violet" },
  ui.group { "outcome", y = 924, size = { 400, 120 },
    ui.group { "won", visible = false,
      ui.rays { "rays", size = 560, opacity = 130 },
      ui.sprite { svg = heading("WIN!", art.gradient(palette.white, palette.sun, palette.orange)),
        size = { 400, 120 } },
    },
    ui.sprite { "lost", svg = heading("LOSE", art.gradient(palette.white, palette.pale_sky)), size = { 400, 120 },
      visible = false },
  },
  ui.group { "result",
    ui.panel { "bg_info", style = "sky", radius = 34, size = { WIDTH, 72 }, y = 838,
      ui.label { "info", size = 30, left = 24, right = 24 },
    },
    row("bg_coin_head", 84, ui.panel { "bg_coin", caption("獲得コイン", "🪙", 42), amount("coin", 42) }),
    row("bg_pvp", 84, ui.panel { "pvp", caption("戦績", "⚔️", 42), ui.text { "win", size = 32, right = 28, y = 42 } }),
    row("bg_param", 124, parameters()),
  },
  row("exp", 166, { experience(), rank() }),
  row("goods", 186, {
    ui.panel {},
    caption("獲得アイテム", "🎁", 150),
    slots(function(_, at) return ui.well { size = SLOT, at = at } end),
    rewards("goods"),
    rewards("chara"),
  }),
  ui.group { "guide", size = { 240, 300 }, y = 300,
    ui.sprite { "won", picture = "chara_adv120.png", inset = 0, visible = false },
    ui.sprite { "lost", picture = "chara_adv123.png", inset = 0, visible = false },
  },
  ui.button { "go_button", text = "次へ", size = { 320, 100 }, y = 92 },
  ui.group { "header", bars.header() },
}, {
  start = { ui.pop_in("outcome", { from = 2 }), ui.pop_in("bg_info", { delay = 10 }), frames = 30 },
  coin = enter("bg_coin_head", "bg_pvp"),
  exp = enter("exp", "bg_param"),
  goods = enter("goods"),
  go = { ui.pulse("go_button", { frames = 30, times = 2 }) },
  loop = { ui.spin("rays", { frames = 1800 }) },
})

-- These two play on nodes of the result screen.
ui.layout("Goods.csb", ui.root { size = SLOT }, { start = { ui.pop_in("", { from = 2 }) } })
ui.layout("Levelup.csb", ui.root { size = SLOT }, { start = { ui.pop_in("", { from = 2.4, frames = 20 }) } })
