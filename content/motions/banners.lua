-- The banners that say whose turn it is. Their origin is the middle of the field.
local art, motion, palette = require "art", require "motion", require "palette"
local part, tween = motion.part, motion.tween

local FRAMES = 24

local pack = motion.pack("performance_anim/performance_anim.ssbp", { density = 1.5 })
pack:picture("streak", { 180, 8 }, art.rect(-90, -3, 180, 6, 3, art.flat(palette.white, 0.7)))

-- The words rush in from the acting team's side, linger, and leave by the other.
local function banner(name, words, color, from)
  local band = art.rect(-340, -58, 680, 116, 0, art.gradient(palette.lighten(color), color, palette.darken(color)))
  pack:picture(name .. "_band", { 660, 124 }, art.join {
    band, art.line(-340, -48, 340, -48, palette.white, 3, 0.7), art.line(-340, 48, 340, 48, palette.white, 3, 0.7),
  })
  pack:picture(name .. "_words", { 520, 96 }, art.text(words, 0, 0, 62))

  local streaks = {}
  for i = 1, 4 do
    streaks[i] = part("streak" .. i, {
      picture = "streak", y = i * 17 - 42, x = tween(i * 3 % 8, from * 440, 14 + i * 3 % 8, -from * 440),
    })
  end
  pack:motion("pref_anim02/anim_turn_" .. name, FRAMES, {
    part("band", {
      picture = name .. "_band", scale_y = { [0] = 0, [4] = { 1, "out" }, [19] = 1, [FRAMES - 1] = { 0, "in" } },
      streaks,
    }),
    part("words", {
      picture = name .. "_words", opacity = motion.fade(0, FRAMES - 1),
      x = { [0] = from * 420, [6] = { from * 14, "out" }, [18] = -from * 14, [FRAMES - 1] = { -from * 420, "in" } },
    }),
  })
end

banner("player", "あなたのターン", palette.sky, -1)
banner("enemy", "相手のターン", palette.red, 1)

pack:bake()
