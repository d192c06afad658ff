-- What stops a login before its request is sent: a download that fails, a maintenance, a newer version.
local expect = require("expect")
local game = require("game")

local function expect_download_failure(code)
  wait_for({ contains = "データのダウンロードに失敗しました" })
  expect.visible({ contains = " code :" .. code })
  expect.equal(#requests(), 0, "the number of requests")
end

local function expect_notice(title, name)
  game.tap_title()
  wait_for({ text = title })
  wait(0.5)
  expect.hidden("menu/ng")
  shot(name)
  tap_when_ready("menu/close_button")
  expect.equal(#requests("login.js"), 0, "the number of logins")
end

server_down()
game.tap_title()
expect_download_failure(1)
server_up()

damage_download("master.db")
game.choose("リトライ")
expect_download_failure(9)
wait(0.5)
shot("damaged")
local _, rounds = host_log():gsub("Update failed%.", "")
expect.equal(rounds, 5, "the number of attempts")

-- This one arrives whole, but one of its tables cannot be read.
restore_downloads()
change_master([[PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = 'CREATE TABLE (' WHERE name = 'help']])
game.choose("リトライ")
expect_download_failure(8)

restore_downloads()
game.choose("リトライ")
wait_until(function() return store("save_user_id") ~= nil end, "the sign-up")
expect.equal(store("downloadAsset"), false)

restart()
change_master("UPDATE game SET maintenance = 1")
expect_notice("メンテナンスのお知らせ", "maintenance")
change_master("UPDATE game SET maintenance = 0, version = '1.0.3'")
expect_notice("バージョンアップのお知らせ", "version")

-- Once both are lifted, the same run gets in.
restore_downloads()
game.log_in()
expect.equal(#requests("login.js"), 1, "the number of logins")

-- A check that fails keeps the installed version, so the next one has nothing to fetch.
restart()
server_down()
game.tap_title()
wait_for({ contains = " code :1" })
server_up()
local function checks(code) return select(2, host_log():gsub("Asset code:" .. code .. " ", "")) end
local up_to_date, downloads = checks(4), checks(8)
game.choose("リトライ")
wait_until(function() return checks(4) > up_to_date end, "the check")
expect.equal(checks(8), downloads, "the number of downloads")
