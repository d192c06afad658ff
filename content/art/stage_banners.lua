-- The banners of the stage types, by their place in the list, and those of the event stages.
local art, palette = require "art", require "palette"

-- The size of a row of "OtaLine.csb".
local WIDTH, HEIGHT = 584, 104

local function banner(name, emoji, title, hint, color)
  local inside = art.rect(4, 4, WIDTH - 8, HEIGHT - 8, 18, palette.white)
  bake.picture(name, WIDTH, HEIGHT, art.join {
    art.plate(WIDTH, HEIGHT, 22, art.gradient_across(palette.lighten(color, 0.4), color)),
    art.clip(inside, { art.rays(74, 52, 640, 14, palette.white, 0.14), art.glow(74, 52, 76, palette.white, 0.9) }),
    art.emoji(emoji, 74, 52, 74),
    art.sparkle(138, 22, 9), art.sparkle(22, 82, 6),
    art.text(title, 156, 36, 35, { align = "left", max_width = 370 }),
    art.text(hint, 157, 77, 21, { fill = "#fff3a8", outline = 3.5, align = "left", max_width = 370 }),
    art.polygon({ WIDTH - 46, 34, WIDTH - 22, 52, WIDTH - 46, 70 }, { fill = palette.white, width = 3 }),
  })
end

banner("banner_mode_0.png", "🗺️", "ストーリー", "無関心団から「好き」を取りもどせ！", palette.sky)
banner("banner_mode_1.png", "⚔️", "対戦", "ほかのヲタと腕くらべ！", palette.red)
banner("banner_mode_2.png", "🎪", "イベント", "コインや進化グッズを集めよう", palette.orange)

banner("banner_event_3.png", "💰", "コインざくざく商店街", "毎日開催！コインをかせごう", "#f5b400")
banner("banner_event_4.png", "⛏️", "週末グッズ発掘隊", "土日限定！進化グッズをねらえ", palette.green)
