-- Random input on an account that has everything, so that every screen has something to break.
local collection, rich = require("collection"), require("rich")
local training, wander = require("training"), require("wander")

rich.log_in()

local function banner(name)
  return { picture = ("banner_%s.png"):format(name) }
end

local HERO, MATCH, FIGHT = collection.cell(0), "popup/num_0/button_0", { text = "対戦する" }
local trails = {
  {}, { "footer/menu_4" }, { "footer/menu_5" },
  { "footer/menu_1", banner("mode_0"), { text = "電気街のざわめき" }, "stage/spot_0", "enemy_0/bg/all_button", FIGHT },
  { "footer/menu_1", banner("mode_0") }, { "footer/menu_1", banner("mode_2") },
  { "footer/menu_1", banner("mode_1"), banner("pvp_0"), "main/battle_button", MATCH },
  { "footer/menu_1", banner("mode_1"), banner("pvp_1") }, { "footer/menu_1", banner("mode_1"), banner("pvp_2") },
  { "footer/menu_2", banner("ota_2"), collection.cell(14) },
  { "footer/menu_3", HERO }, { "footer/menu_3", HERO, training.OUTING },
  { "footer/menu_3", HERO, "main/goods_button" }, { "footer/menu_3", HERO, "main/traning_button" },
  { "footer/menu_3", HERO, "main/powerup_button" },
  { "footer/menu_3", HERO, "main/powerup_button", "skillup_button" },
}
for line = 0, 6 do trails[#trails + 1] = { "footer/menu_2", banner("ota_" .. line) } end

wander.roam(wander.inputs(), trails)
