-- The menu: the two sound switches, the community and the web pages.
local expect, game = require("expect"), require("game")

local function open_menu()
  tap_when_ready("footer/menu_5")
  wait(1)
end

local function switches()
  wait_frames(2)
  return { text("bgm/button/title"), text("se/button/title") }
end

game.log_in()
open_menu()
shot("menu")

local PAGES = { { "利用規約", "/kiyaku/" }, { "資金決算法に基づく表示", "/shikin/" }, { "スタッフロール", "/staff/" } }
for _, page in ipairs(PAGES) do
  local title, path = table.unpack(page)
  game.choose(title)
  wait(0.5)
  expect.text("popup/menu/header/text", title)
  expect.contains(tree(), path)
  expect.hidden("ng")
  shot("web_page")
  game.choose("閉じる")
end

game.choose("公式コミュニティ")
wait(0.5)
expect.contains(host_log(), "community")
expect.hidden { text = "閉じる" }

game.choose("オプション")
wait(0.5)
expect.equal(switches(), { "ON", "ON" })
sounds()
tap("se/button")
expect.equal({ switches(), sounds() }, { { "ON", "OFF" }, { "33" } })
shot("options")
tap("bgm/button")
expect.equal({ switches(), sounds() }, { { "OFF", "OFF" }, {} })

restart()
game.log_in()
open_menu()
game.choose("オプション")
expect.equal(switches(), { "OFF", "OFF" })
tap_when_ready("bgm/button")
expect.equal({ switches(), store("bgm"), store("se") }, { { "ON", "OFF" }, true, false })
game.choose("閉じる")
expect.hidden("bgm")
