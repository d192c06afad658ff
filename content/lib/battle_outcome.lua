-- The announcements of the battle screen, and their animations: the opening, a skipped turn, the win and the loss.
local art, motion, palette, ui = require "art", require "motion", require "palette", require "ui"

local outcome = {}

local CONFETTI, CONFETTI_COLORS = 28, { palette.pink, palette.sun, palette.sky, palette.green }
local GOLD = art.gradient(palette.white, palette.sun, palette.orange)

local function title(name, words, size, fill, spec)
  spec[1], spec.size = name, { 620, math.floor(size * 1.5) }
  spec.svg = function(width, height)
    return art.text(words, width / 2, height / 2 + 7, size, { fill = palette.ink, max_width = width - 40 })
      .. art.text(words, width / 2, height / 2, size, { fill = fill, max_width = width - 40 })
  end
  return ui.sprite(spec)
end

local function band(name, y, spec)
  spec[1], spec.fill, spec.y, spec.size = name, palette.alpha(palette.night, 0.88), y, { ui.WIDTH, 150 }
  spec.visible = false
  spec.children = {
    ui.rect { fill = palette.sun, top = 0, height = 4 },
    ui.rect { fill = palette.sun, bottom = 0, height = 4 },
  }
  return ui.rect(spec)
end

--- `at` is the middle of the field.
function outcome.nodes(at)
  local y = at[2]
  return {
    band("cond", y, { "",
      ui.text { text = "勝利条件", size = 26, color = palette.sun, y = 110 },
      ui.text { "cond", size = 36, color = palette.white, width = 600, y = 56 },
    }),
    title("fight", "バトル開始！", 92, GOLD, { y = y, visible = false }),
    band("skip", y, { "",
      ui.text { text = "カード切れ！", size = 44, color = palette.sun, y = 98 },
      ui.text { text = "山札を作り直すため1回休み", size = 26, color = palette.white, y = 42 },
    }),
    ui.dim { "ending", visible = false, touch = false },
    ui.layer { "won", visible = false,
      ui.rays { "win_rays", y = y, size = 820, color = palette.sun, opacity = 170 },
      ui.icon { "trophy", emoji = "🏆", size = 150, y = y + 170 },
      title("win_title", "勝利！", 160, GOLD, { x = at[1] + 24, y = y }),
      ui.each(1, CONFETTI, function(i)
        return ui.rect { "confetti_" .. i, fill = CONFETTI_COLORS[i % 4 + 1], size = { 18, 11 }, at = at }
      end),
    },
    ui.layer { "lost", visible = false,
      ui.icon { "cloud", emoji = "🌧️", size = 140, y = y + 160 },
      title("lose_title", "敗北…", 150, art.gradient(palette.white, palette.pale_sky, palette.violet), { y = y }),
    },
    ui.touch_area { "tap_result", visible = false,
      ui.chip { text = "タップして次へ", style = "pink", font_size = 28, size = { 280, 60 }, radius = 26, y = y - 170 },
    },
  }
end

local function shown(path, from, to)
  return ui.track(path, "visible", { { 0, false }, { from, true, "step" }, { to, false, "step" } })
end

local function unroll(path, from, to)
  return {
    shown(path, from, to),
    ui.track(path, "scaleY", { { from, 0 }, { from + 8, 1, "out" }, { to - 6, 1 }, { to, 0, "in" } }),
  }
end

function outcome.ready()
  return {
    unroll("cond", 0, 72),
    shown("fight", 72, 116),
    ui.track("fight", "scale", { { 72, 2.4 }, { 82, 1, "backOut" }, { 108, 1.05 }, { 116, 1.5, "in" } }),
    ui.track("fight", "opacity", { { 72, 0 }, { 77, 255 }, { 108, 255 }, { 116, 0 } }),
  }
end

function outcome.turn_skip()
  return unroll("skip", 0, 84)
end

local function throw_confetti(i)
  local path, angle = "confetti_" .. i, math.pi * (i / CONFETTI * 1.4 - 0.2)
  local reach = 170 + 210 * motion.scatter(i)
  local x, y = reach * math.cos(angle), reach * math.sin(angle)
  return {
    ui.track(path, "x", { { 18, 0 }, { 50, x, "out" }, { 84, x * 1.1 } }, true),
    ui.track(path, "y", { { 18, 0 }, { 46, y, "out" }, { 84, y - 170, "in" } }, true),
    ui.track(path, "rotation", { { 18, i * 40 }, { 84, i * 40 + (i % 2 == 0 and 700 or -700) } }),
    ui.track(path, "opacity", { { 17, 0 }, { 18, 255 }, { 68, 255 }, { 84, 0 } }),
  }
end

function outcome.win()
  return {
    ui.show("ending"), ui.fade_in("ending"), ui.show("won"),
    ui.pop_in("win_title", { from = 2.6, delay = 6 }),
    ui.pop_in("trophy", { from = 0, delay = 20, frames = 20 }),
    ui.pop_in("win_rays", { from = 0.2, delay = 14, frames = 24 }),
    ui.track("win_rays", "rotation", { { 0, 0 }, { 84, 70, "out" } }),
    ui.each(1, CONFETTI, throw_confetti),
  }
end

function outcome.lose()
  return {
    ui.show("ending"), ui.fade_in("ending", { frames = 24 }), ui.show("lost"),
    ui.slide_in("lose_title", { from = "top", distance = 260, ease = "bounceOut", frames = 44 }),
    ui.track("lose_title", "rotation", { { 46, 0 }, { 58, 6, "bounceOut" } }),
    ui.fade_in("cloud", { delay = 36, frames = 24 }),
  }
end

return outcome
