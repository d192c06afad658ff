-- The sortie screen of a spot, and its confirmation.
local art, cells, decks = require "art", require "cells", require "decks"
local palette, ui = require "palette", require "ui"

local function close_button(spec)
  local function cross(side)
    return { art.circle(side / 2, side / 2, side / 2 - 6, palette.grey),
      art.path("M25 25l22 22M47 25l-22 22", { stroke = palette.white, width = 7 }) }
  end
  return ui.picture_button { "close_button", svg = cross, size = 72, at = spec }
end

local function heading(text, style, y)
  return ui.chip { text = text, style = style, width = 170, left = 60, y = y }
end

local DECK_Y = 612

ui.layout("StageStatus.csb", ui.screen {
  ui.window { "board", box = { 6, 28, 628, 966 }, title = "対戦確認" },
  ui.well { "status_frame", style = "lilac", radius = 20, box = { 28, 754, 584, 194 },
    ui.sprite { "icon", size = { 180, 162 }, left = 10 },
    ui.text { "name", size = 32, color = palette.deep_violet, left = 200, width = 368, y = 162 },
    ui.text { "spot_description", size = 21, box = { 200, 52, 372, 86 }, align = "left", valign = "top" },
    ui.text { text = "達成率", size = 20, left = 200, y = 28 },
    ui.gauge { "percent_guage", style = "green", size = { 204, 20 }, left = 274, y = 28 },
    ui.text { "percent", size = 26, align = "right", right = 14, width = 86, y = 28 },
  },
  heading("出撃デッキ", "sky", 722),
  ui.group { "up_deck", decks.list(DECK_Y) },
  decks.arrows(DECK_Y),
  heading("対戦相手", "red", 496),
  ui.text { text = "タップして出撃！", size = 20, color = palette.grey, left = 244, y = 496 },
  ui.well { "down_deck", radius = 20, box = { 40, 50, 560, 420 },
    ui.list { "deck_list", inset = { 0, 4, 0, 4 }, spacing = 10, padding = 10, centered = true },
  },
  ui.chip { "clear", text = "ALL CLEAR", style = "green", width = 156, right = 60, y = 496, visible = false },
  close_button { 592, 988 },
})

-- One of the fight's terms: its caption, and at the right the text `name`.
local function term(name, caption, left, width, y)
  return {
    ui.well { box = { left, y - 26, width, 52 }, ui.text { text = caption, size = 21, color = "#6f6893", left = 16 } },
    ui.text { name, size = 26, align = "right", left = left + 130, width = width - 146, y = y },
  }
end

local function reward(name, emoji, caption, x)
  return ui.group { ("bg_%s_head"):format(name), size = { 262, 52 }, at = { x, 470 },
    ui.panel { "bg_" .. name, style = "night",
      ui.icon { emoji = emoji, size = 34, left = 12 },
      ui.text { text = caption, size = 20, color = palette.white, left = 52 },
      ui.text { name, size = 28, color = palette.sun, align = "right", right = 18, width = 120 },
    },
  }
end

local DROPS_AT, DROP_SCALE = { 320, 572 }, 0.86

ui.layout("StageSpot.csb", ui.screen {
  ui.dialog { box = { 26, 170, 588, 770 }, description = { visible = false },
    ui.group { "deck", size = { decks.WIDTH, decks.HEIGHT }, y = 636, decks.popup_line() },
    ui.well { style = "lilac", box = { 26, 340, 536, 174 } },
    ui.chip { text = "ドロップ", style = "violet", left = 40, y = 512 },
    ui.text { text = "長押しで詳細", size = 19, color = "#6f6893", right = 42, y = 486 },
    term("cond", "勝利条件", 26, 536, 232),
    term("energy", "消費行動力", 26, 262, 170),
    term("num", "出撃制限", 300, 262, 170),
    close_button { 562, 764 },
  },
  ui.group { "goods",
    ui.group { "goods", cells.row(DROPS_AT, DROP_SCALE) },
    ui.group { "chara", cells.row(DROPS_AT, DROP_SCALE) },
  },
  reward("coin", "🪙", "コイン", 183),
  reward("exp", "⭐", "経験値", 457),
})
