-- The small pictures of the menu, the options and the present box.
local art, palette = require "art", require "palette"

-- In the order of the menu's rows.
for index, emoji in ipairs { "🪪", "⚙️", "💬", "📜", "⚖️", "🎬" } do
  bake.picture(("menu_icon_%d.png"):format(index - 1), 84, 84, art.join {
    art.circle(42, 42, 42, art.flat(palette.lilac)),
    art.emoji(emoji, 42, 42, 56),
  })
end

local function switch(name, color, knob_x)
  bake.picture(name, 176, 72, art.plate(176, 72, 36, color) .. art.circle(knob_x, 36, 26, palette.white))
end

switch("option_on.png", palette.green, 140)
switch("option_off.png", palette.grey, 36)

-- The present box scales these two, by 1.5 and by 0.4.
bake.picture("ota_ui02_home_coin1.png", 48, 48, art.emoji("🪙", 24, 24, 48))
bake.picture("m_01.png", 180, 180, art.emoji("💎", 90, 90, 180))

bake.picture("empty.png", 4, 4, art.rect(0, 0, 4, 4, 0, art.flat(palette.white, 0)))
