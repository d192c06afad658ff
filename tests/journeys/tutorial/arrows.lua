-- Each arrow of the tutorial stands beside what it points at and hides no words: neither a label's letters nor the
-- words drawn into the training's tiles and the stage banners, at any moment of its bobbing. The hand's arrows stand
-- between the capsules, which battle_pointers checks, and the footer's over its help, which the home tour's story
-- covers.
local tutorial = require("tutorial")

local UNCHECKED = { [3] = true, [4] = true, [5] = true, [12] = true, [13] = true, [14] = true, [15] = true,
  [16] = true }
local TILES = { "traning_button", "rest_button/head/button", "out_button/head/button", "powerup_button", "goods_button",
  "card_button", "skillup_button", "tlvup_button" }
-- The names of the parameters run along the tops of their pictures.
local PARAM_NAME_HEIGHT = 30

local function overlap(a, b)
  return a.x < b.x + b.width and b.x < a.x + a.width and a.y < b.y + b.height and b.y < a.y + a.height
end

local function inside(box, holes)
  local x, y = box.x + box.width / 2, box.y + box.height / 2
  for _, hole in ipairs(holes) do
    if x > hole.x and x < hole.x + hole.width and y > hole.y and y < hole.y + hole.height then return true end
  end
  return false
end

-- Where words are on the highlight's screen, but for those of what it frames: a list of {what, box}.
local function words(screen, holes)
  local found = {}
  local function add(what, box, path)
    if path:sub(1, #screen) ~= screen or box.width == 0 or box.height == 0 or inside(box, holes) then return end
    found[#found + 1] = { what, box }
  end
  for index = 1, count { contains = "" } do
    local label = node { contains = "", index = index }
    if label.letters and label.children == 0 and label.opacity > 0 and not label.path:find("/story/", 1, true) then
      add(label.shows, label.letters, label.path)
    end
  end
  for _, tile in ipairs(TILES) do
    if visible(tile) then
      local box = node(tile)
      add(tile, box, box.path)
    end
  end
  for slot = 0, 4 do
    local param = ("traning_param/param_%d"):format(slot)
    if visible(param) then
      local box = node(param)
      add(param, { x = box.x, y = box.y + box.height - PARAM_NAME_HEIGHT, width = box.width,
        height = PARAM_NAME_HEIGHT }, box.path)
    end
  end
  for index = 1, count "line/button/banner" do
    local box = node { path = "line/button/banner", index = index }
    add(box.shows, box, box.path)
  end
  return found
end

local function check(number)
  local highlight = "tutorial_" .. number
  local arrows = { within = highlight .. "/updown", picture = "ui/pointer.png" }
  if count(arrows) == 0 then return end
  local holes = { node { path = "hole", within = highlight } }
  while visible { path = "hole_" .. #holes + 1, within = highlight } do
    holes[#holes + 1] = node { path = "hole_" .. #holes + 1, within = highlight }
  end
  -- The layout that holds the highlight: the root's, or a screen's own.
  local path = node(highlight).path
  local screen = path:match("^(.*/)tutorial/") or path:match("^(.*/)tutorial_%d+$")
  local around = words(screen, holes)
  for _ = 1, 10 do
    for index = 1, count(arrows) do
      local arrow = node { within = arrows.within, picture = arrows.picture, index = index }
      for _, word in ipairs(around) do
        assert(not overlap(arrow, word[2]), ("arrow %d of highlight %d lies on %s"):format(index, number, word[1]))
      end
    end
    wait(0.1)
  end
end

local checked = {}
local function check_new()
  for number = 0, 60 do
    local highlight = "tutorial_" .. number
    if not checked[number] and not UNCHECKED[number] and visible(highlight) and node(highlight).opacity == 255 then
      checked[number] = true
      check(number)
    end
  end
end

tutorial.play_watching(check_new)
local total = 0
for _ in pairs(checked) do total = total + 1 end
assert(total >= 30, "only " .. total .. " highlights were checked")
