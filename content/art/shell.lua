-- The footer's icons, the currencies, and the pictures and particles of the shared effects.
local art, bars, palette = require "art", require "bars", require "palette"

bake.bundled()

local function footer_icon(name, button, highlighted)
  bake.picture(name, 104, 124, art.group {
    y = highlighted and 2 or 12,
    art.rect(2, 0, 100, 106, 18, highlighted and palette.sun or palette.cream),
    art.emoji(button.emoji, 52, 39, highlighted and 58 or 52),
    art.text(button.text, 52, 84, 22, { fill = palette.ink, outline = 0, max_width = 86 }),
  })
end

for _, button in ipairs(bars.FOOTER_BUTTONS) do
  footer_icon(("ota_ui_footericon_%s1.png"):format(button.name), button, false)
  footer_icon(("ota_ui_footericon_%s2.png"):format(button.name), button, true)
  if button.name == "gacha" then
    footer_icon("button4_on.png", button, true)
  end
end

bake.picture("coin_l.png", 200, 200, art.join {
  art.emoji("🪙", 62, 126, 104),
  art.emoji("🪙", 142, 128, 96),
  art.emoji("🪙", 102, 92, 140),
  art.sparkle(164, 36, 20),
})
bake.picture("moe_l.png", 200, 200, art.join {
  art.emoji("💎", 100, 104, 164),
  art.sparkle(168, 34, 22),
  art.sparkle(30, 150, 14),
})

-- The glint stretches this four times across and six times along.
local streak = art.gradient_across("#ffffff00", "#ffffffb0", "#ffffff00")
bake.picture("light_tate.png", 24, 256, art.fill(24, 256, streak))

bake.picture("tutorial_arrow.png", 88, 88, art.arrow(44, 44, 88, art.gradient(palette.sun, palette.orange)))

bake.picture("tap_star.png", 32, 32, art.star(16, 17, 15, art.flat(palette.white)))
bake.json("star.plist", {
  image = "tap_star.png", burst = 6, duration = 0, life = { 0.25, 0.5 }, size = { 14, 28 }, endScale = 0.3,
  angle = { 0, 360 }, speed = { 90, 240 }, drag = 3, spin = { -240, 240 }, fadeOut = 0.5,
  colors = { 0xffd23f, 0xff5c9a, 0x35b6f2 }, additive = true,
})

bake.picture("twinkle.png", 32, 32, art.sparkle(16, 16, 16))
bake.json("twinkle.plist", {
  image = "twinkle.png", rate = 5, duration = -1, warmUp = 4, life = { 2, 4 }, size = { 12, 30 }, area = { 640, 1136 },
  angle = { 80, 100 }, speed = { 10, 36 }, fadeIn = 0.3, fadeOut = 0.4, colors = { 0xffffff, 0xfff3b0 },
})
