-- The collection's hub and its seven banners.
local art, banners, palette, ui = require "art", require "banners", require "palette", require "ui"

local WIDTH, HEIGHT = banners.WIDTH, banners.HEIGHT

local BANNERS = {
  [0] = { "👥", "編成", "5人のヲタでデッキを組む", palette.pink },
  { "🎓", "卒業", "ヲタを見送って萌石をもらう", palette.sky },
  { "🌟", "進化", "育てたヲタを新しい姿に", palette.orange },
  { "🎁", "グッズ確認/売却", "持っているグッズを整理する", "#2fbf80" },
  { "🛍️", "オタメイト", "グッズを買いに行く", palette.red },
  { "📖", "ヲタ図鑑", "出会ったヲタを振り返る", palette.violet },
  { "📚", "グッズ図鑑", "集めたグッズを眺める", "#c765d9" },
}

for index, banner in pairs(BANNERS) do
  local emoji, title, hint, color = table.unpack(banner)
  local inside = art.rect(4, 4, WIDTH - 8, HEIGHT - 8, 18, "#fff")
  bake.picture(("banner_ota_%d.png"):format(index), WIDTH, HEIGHT, art.join {
    art.plate(WIDTH, HEIGHT, 22, palette.cream),
    art.clip(inside, {
      art.polygon({ 0, 0, 140, 0, 112, HEIGHT, 0, HEIGHT }, art.flat(art.gradient(palette.lighten(color), color))),
      art.group { x = WIDTH - 190, art.dots(200, HEIGHT, 26, 5, color, 0.16) },
    }),
    art.circle(62, 52, 38, art.flat(palette.white, 0.85)),
    art.emoji(emoji, 62, 52, 56),
    art.text(title, 156, 38, 34, { fill = palette.ink, outline = 0, align = "left" }),
    art.text(hint, 157, 76, 20, { fill = palette.darken(color, 0.4), outline = 0, align = "left" }),
    art.polygon({ WIDTH - 50, 34, WIDTH - 26, 52, WIDTH - 50, 70 }, { fill = color, width = 3 }),
  })
end

ui.layout("Ota.csb", ui.screen { ui.list { "list", box = { 0, 172, ui.WIDTH, 796 }, spacing = 9, padding = 6 } })

ui.layout("OtaLine.csb", ui.root { size = { WIDTH, HEIGHT },
  ui.picture_button { "button", picture = "", inset = 0, opacity = 0,
    ui.image { "banner", size = { WIDTH, HEIGHT } },
    ui.chip { "clear", text = "CLEAR", style = "green", width = 112, left = 18, bottom = -2, visible = false },
  },
}, {
  start = { ui.track("button", "x", { { 0, WIDTH }, { 14, WIDTH / 2, "out" } }),
    ui.track("button", "opacity", { { 0, 0 }, { 10, 255 } }) },
})
