-- Steps that most journeys share: getting into the game, moving about in it, and filling an account.
local game = {}

local TITLE = "title/menu/start"
local NEWS_CLOSE = "menu/close_button"
local TUTORIAL_FINISHED = 9

function game.skip_tutorials()
  set_store("tutorial", TUTORIAL_FINISHED)
  set_store("traning_tutorial", true)
end

function game.skip_login_bonus()
  set_store("day_login_bonus_time", now())
end

-- Waits for the title's opening to end, and taps it.
function game.tap_title()
  wait_for("title/menu/data_delete")
  wait_frames(2)
  tap_when_ready(TITLE)
end

-- Until no request or download is under way.
function game.wait_for_server()
  wait_frames(2)
  wait_gone("db/menu")
end

-- From the title (after a restart too) to home, with no dialog open.
-- options.tutorials and options.login_bonus leave those to be played; the news is closed in any case.
function game.log_in(options)
  options = options or {}
  if not options.tutorials then game.skip_tutorials() end
  if not options.login_bonus then game.skip_login_bonus() end
  game.tap_title()
  wait_gone(TITLE)
  wait(0.5)
  if visible({ text = "お知らせ", within = "popup" }) then
    tap_when_ready(NEWS_CLOSE)
    wait(0.5)
  end
end

-- Taps the topmost button with these words, as soon as it can be tapped.
function game.choose(words)
  tap_when_ready({ text = words })
end

-- The player's row of the server's "accounts" table.
function game.account()
  return server_query("SELECT * FROM accounts ORDER BY id LIMIT 1")[1]
end

-- Changes the account behind the game's back, which learns of it with the next answer or log-in.
-- Columns of "accounts": game.set_account{coins = 5000, free_stones = 0}.
function game.set_account(columns)
  for column, value in pairs(columns) do
    local literal = type(value) == "string" and "'" .. value:gsub("'", "''") .. "'" or value
    server_query(("UPDATE accounts SET %s = %s WHERE id = %d"):format(column, literal, game.account().id))
  end
end

local function run_script(name, param)
  local answer = server_script(name, param)
  assert(not answer.status, name .. " was refused: " .. tostring(answer.message))
end

-- Logs in with more than a new player has: game.log_in_with{charas = {5, 6}, goods = {1}, account = {coins = 9000}}.
function game.log_in_with(gifts, options)
  game.log_in({ tutorials = options and options.tutorials })
  for _, id in ipairs(gifts.charas or {}) do run_script("chara_add.js", { masterId = id }) end
  for _, id in ipairs(gifts.goods or {}) do run_script("goods_add.js", { masterId = id }) end
  game.set_account(gifts.account or {})
  restart()
  game.log_in(options)
end

return game
