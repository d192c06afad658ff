/*
 * Checks upgrade prices twice over: straight from the cost functions, and by buying an unlock
 * through its dialog. Each test rewrites the master rows by script before logging in, and its
 * expected prices follow from those rows.
 */
#include <climits>

#include "Game/GameManager.h"
#include "Game/Training/TraningCardUnlock.h"
#include "Game/Training/TraningCosts.h"
#include "tests/support/GameTest.h"

using UpgradeCostTest = GameTest;

TEST_F(UpgradeCostTest, AbilitiesTruncateAndMenusRoundUpBeforeMultiplying) {
    play(R"(change_master("UPDATE traning_lvup SET power = 10, level_param = 1.3;"
                       .. "UPDATE traning SET power = 3, exp_up_param = 1.5, level_up_exp = 10")
            game.log_in())");
    // As a float 1.3 is a little less, so 10 × 1.3 falls short of 13.
    for (const auto& [level, ability, menu] :
         {std::tuple(0, 10, 50), {1, 12, 70}, {2, 16, 110}, {98, INT_MAX, INT_MAX}}) {
        // Level 2 costs 10 × 1.69, cut from 16.9 to 16, and level 98 stops at INT_MAX instead of
        // overflowing.
        EXPECT_EQ(abilityStepCost(1, level)[0], ability) << level;
        // 3 × 1.5 is 4.5, rounded up to 5 and then multiplied by 10; rounding last would give 45.
        EXPECT_EQ(menuStepCost(0, level)[0], menu) << level;
    }
}

TEST_F(UpgradeCostTest, AnUnlockChargesThePriceThatWasShown) {
    play(R"(change_master("UPDATE behavior SET power = 7, intel = 0, physical = 0, appearance = 0, delusion = 0")
            game.log_in())");
    UserCharaData hero = game().getCharaMap().begin()->second;
    hero.setPower(100);
    bool unlocked = false;
    game().openFading<TraningCardUnlock>().Setting(hero.objectId, 1, 1, [&] { unlocked = true; });
    EXPECT_EQ(session.text("unlock_param/param_0"), "14");

    play("tap_when_ready('unlock_button') tap_when_ready('num_1/button_1') game.wait_for_server()");
    EXPECT_TRUE(unlocked);
    EXPECT_EQ(hero.getPower(), 86);
}
