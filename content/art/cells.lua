-- The frames, stars and marks of the cells in which characters and goods are listed.
local art, palette = require "art", require "palette"

local RAREST = 6

-- A row of stars from the left, 7 : 2. The commonest things get one pale star.
for rare = 0, RAREST do
  local fill = rare == 0 and palette.lilac
    or rare <= 3 and art.gradient("#fff3a6", palette.sun)
    or art.gradient("#fff3a6", palette.sun, palette.pink)
  local step = math.min(38, 168 / math.max(rare - 1, 1))
  bake.picture(("panel_button_rare%d.png"):format(rare), 224, 64, art.each(0, math.max(rare, 1) - 1, function(index)
    return art.star(30 + index * step, 34, 26, { fill = fill, width = 5 })
  end))
end

local FRAMES = {
  [0] = art.gradient(palette.white, palette.lilac),
  art.gradient("#e4f6ff", "#7cc8f5", "#d6efff"),
  art.gradient("#fff3a6", "#ffb81f", "#ffe36e"),
}
for grade, fill in pairs(FRAMES) do
  local frame = art.plate(112, 112, 18, fill)
  bake.picture(("ota_ui_characard%02d.png"):format(grade), 112, 112, frame)
  bake.picture(("ota_ui_itemcard%02d.png"):format(grade), 112, 112,
    frame .. art.rect(9, 9, 94, 94, 11, art.flat(palette.white, 0.55)))
end

bake.picture("cell_select.png", 120, 120, art.join {
  art.rect(6, 6, 108, 108, 18, { width = 11 }),
  art.rect(6, 6, 108, 108, 18, { stroke = palette.sun, width = 6 }),
  art.circle(97, 23, 20, palette.pink),
  art.path("M87 23L95 31L108 15", { stroke = palette.white, width = 6 }),
})

local function tag(name, width, height, text, color)
  bake.picture(name, width, height, art.join {
    art.rect(2, 2, width - 4, height - 4, height / 2 - 2, { fill = color, width = 3 }),
    art.text(text, width / 2, height / 2, height * 0.62, { outline = 2, max_width = width - 18 }),
  })
end

tag("cell_new.png", 64, 30, "NEW", palette.red)
tag("got.png", 96, 30, "入手済", palette.green)
tag("new_get.png", 96, 30, "未入手", palette.grey)

-- Why a cell cannot be chosen. They are drawn on a greyed cell, so they start as light as can be.
local function reason(name, text, color)
  bake.picture(name, 108, 54, art.join {
    art.rect(2, 10, 104, 36, 10, art.flat(palette.night, 0.92)),
    art.text(text, 54, 28, 23, { fill = color, outline = 0, max_width = 98 }),
  })
end

reason("select_ng.png", "選択不可", palette.white)
reason("equip_now.png", "編成中", "#fff36b")
reason("main_ota.png", "主人公", "#b8f4ff")
reason("deck_over.png", "満員", palette.white)
reason("type_equip.png", "同タイプ", "#ffd6e6")

-- These stand in for a component's own picture, and so are cut as that is.
bake.picture("bg_card_hensei1.png", 60, 60, art.plate(60, 60, 26, palette.lilac))
bake.picture("traning/traning_sortbutton.png", 80, 64, art.button(80, 64, palette.orange))
bake.picture("traning/traning_sortbutton_on.png", 80, 64, art.button(80, 64, palette.darken(palette.orange)))
bake.picture("btn_02_1b.png", 100, 84, art.button(100, 84, "#3f8fff"))
bake.picture("btn_02_2b.png", 100, 84, art.button(100, 84, palette.darken("#3f8fff")))
