-- Wherever the tutorial offers to tell its last story again, the button hides nothing that the player reads or is
-- asked to tap: not the header with the level, the training calendar, a page's title, a dialog, nor the battle's
-- marks and bar.
local expect, story, tutorial = require("expect"), require("story"), require("tutorial")

local BUTTON = { path = "tutorial_button" }
local READ = {
  "header/bar", "footer/help_strip", "page_title", "return_button", "traning_header", "traning_param", "traning_footer",
  "popup/popup", "p0_hp_bar", "p1_hp_bar", "powerup_0", "powerup_1", "left_bg", "right_bg", "center/center/left",
  "center/center/right", "center/center/button", "center_bg",
}

local POPUPS = "MainScene/popup"
local checked = {}

-- What the button might hide: the root overlay's lies over the pages, and beneath any popup, which it is then no
-- matter to; a popup's own lies over that popup and those beneath it.
local function scope(button)
  if button.path:find(POPUPS, 1, true) then return POPUPS end
  return not visible(POPUPS) and "MainScene" or nil
end

local function check()
  if story.is_open() or not visible(BUTTON) then return end
  local button = node(BUTTON)
  local within = scope(button)
  if not within then return end
  -- One check a place, step and highlight is enough; the screen may shake a little.
  local key = ("%d,%d:%d"):format(button.x // 20, button.y // 20, store("tutorial") or 0)
  for number = 0, 60 do
    if tutorial.shows(number) then key = key .. "," .. number end
  end
  if checked[key] then return end
  checked[key] = true
  for _, name in ipairs(READ) do
    local target = { path = name, within = within }
    if visible(target) then expect.apart(BUTTON, target) end
  end
  for _, widget in ipairs(tappable()) do
    local inside = widget.x > button.x and widget.x < button.x + button.width and widget.y > button.y
      and widget.y < button.y + button.height
    -- The dimmed walls of a highlight take touches too, and are nothing to read.
    local own = widget.path:find("tutorial_button", 1, true) or widget.path:find("/tutorial_%d+/")
    assert(not inside or own, widget.path .. " lies beneath the button, at " .. key)
  end
end

tutorial.play_watching(check)
local count = 0
for _ in pairs(checked) do count = count + 1 end
print("screens checked", count)
assert(count >= 10, "the button was seen on only " .. count .. " screens")
