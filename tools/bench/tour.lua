-- The screens that Screens.cpp measures, in one run on an account that has everything.
local battle, collection, rich = require("battle"), require("collection"), require("rich")
local training, wander = require("training"), require("wander")

local function banner(name)
  return { picture = ("banner_%s.png"):format(name) }
end

local BATTLES, COLLECTION, TRAINING = "footer/menu_1", "footer/menu_2", "footer/menu_3"
local DRAW, MENU, HERO = "footer/menu_4", "footer/menu_5", collection.cell(0)

local function hold_hero()
  hold(HERO, 0.7)
end

-- A walk starts at home. { name, target } is a screen and the tap that opens it; { tap = target } passes one that has
-- been measured, and a function plays on.
local WALKS = {
  { { "menu", MENU }, { "home", "footer/menu_0" }, { "news", "news_button" } },
  { { tap = MENU }, { "profile", { text = "プロフィール" } }, { "name entry", "name_button" } },
  { { tap = MENU }, { "options", { text = "オプション" } } },
  { { "presents", "present_button" } },
  {
    { "battle modes", BATTLES }, { "stages", banner("mode_0") }, { "map", { text = "電気街のざわめき" } },
    { "sortie", "stage/spot_0" }, { "confirmation", "enemy_0/bg/all_button" }, { "battle", { text = "対戦する" } },
    battle.play, { "result", battle.OUTCOME },
  },
  {
    { tap = BATTLES }, { tap = banner("mode_0") }, { "story list", "story_button" },
    { "stage stories", { path = "list_head/list/line/button", index = 2 } },
  },
  { { tap = BATTLES }, { "events", banner("mode_2") } },
  {
    { tap = BATTLES }, { "versus", banner("mode_1") }, { "rank lobby", banner("pvp_0") },
    { "before a match", "main/battle_button" },
  },
  { { tap = BATTLES }, { tap = banner("mode_1") }, { "free lobby", banner("pvp_1") } },
  { { tap = BATTLES }, { tap = banner("mode_1") }, { "friend lobby", banner("pvp_2") } },
  { { "collection", COLLECTION }, { "decks", banner("ota_0") } },
  { { tap = COLLECTION }, { "graduation", banner("ota_1") } },
  { { tap = COLLECTION }, { "evolution list", banner("ota_2") }, { "evolution", collection.cell(14) } },
  { { tap = COLLECTION }, { "goods", banner("ota_3") } },
  { { tap = COLLECTION }, { "shop", banner("ota_4") } },
  {
    { tap = COLLECTION }, { "character book", banner("ota_5") }, hold_hero, { "card list", "card_button" },
  },
  { { tap = COLLECTION }, { "goods book", banner("ota_6") } },
  { { "trainees", TRAINING }, { "training", HERO }, { "training menus", "main/traning_button" } },
  { { tap = TRAINING }, { tap = HERO }, { "outings", training.OUTING } },
  { { tap = TRAINING }, { tap = HERO }, { "training events", "event_button" } },
  { { tap = TRAINING }, { tap = HERO }, { tap = "main/powerup_button" }, { "menu levels", "tlvup_button" } },
  { { tap = TRAINING }, { tap = HERO }, { tap = "main/powerup_button" }, { "card equipment", "card_button" } },
  { { tap = TRAINING }, { tap = HERO }, { "training goods", "main/goods_button" } },
  { { tap = TRAINING }, { tap = HERO }, { "upgrades", "main/powerup_button" }, { "skills", "skillup_button" } },
  { { "draw", DRAW }, { tap = "ten_button" }, { "capsule", { text = "ガチャを引く" } }, { "reveal", "gacha_button" } },
}

local function measure(name, target)
  wait_until(function() return can_tap(target) end, "the way to the " .. name)
  wait(1)
  local x, y = center(target)
  fixture("measure_screen", { name = name, x = x, y = y })
end

rich.log_in()
for _, walk in ipairs(WALKS) do
  for _, step in ipairs(walk) do
    if type(step) == "function" then
      step()
    elseif step.tap then
      tap_when_ready(step.tap)
    else
      measure(table.unpack(step))
    end
  end
  wander.find_footer()
end
