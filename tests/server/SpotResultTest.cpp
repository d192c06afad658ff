// What the server grants for a won stage battle, and what it will not be talked into.
#include <gmock/gmock.h>

#include "tests/support/ServerFixture.h"

namespace {

using engine::Json;
using testing::ElementsAre;

class SpotResultScript : public test::ServerFixture {
protected:
    SpotResultScript() {
        setMasterTable("stage_type", {"id", "mode", "start_day_time", "end_day_time"},
                       {{"0", "0", "2000/01/01 0:00:00", "2100/01/01 0:00:00"}});
        setMasterTable("stage", {"id", "type", "spot_id"}, {{"0", "0", "3"}, {"1", "0", "4"}});
        setMasterTable("spot", {"id", "spot_enemy_id"}, {{"3", "7,9"}, {"4", "8"}});
        setMasterTable(
            "spot_enemy", {"id", "coin", "exp", "e_d", "e_c", "cost"},
            {{"7", "120", "70", "1,2", "5", "3"}, {"8", "9000", "9000", "", "", "5"}, {"9", "1", "1", "", "", "1"}});
        m_player = signUp();
    }

    void start(int stage, int energy) {
        EXPECT_EQ(call(m_player, "stage_start.js",
                       R"("energy":")" + std::to_string(energy) +
                           R"(","sttime":"0","endtime":"0","lgtime":0,"utc_offset":0,"stage":)" +
                           std::to_string(stage))["message"]
                      .asString(),
                  "");
    }
    static std::string win(int stage, int spot, int enemy) {
        return R"("coin":0,"level":1,"exp":0,"enemax":15,"stage":)" + std::to_string(stage) + R"(,"spot":)" +
               std::to_string(spot) + R"(,"enemy":)" + std::to_string(enemy);
    }

    const std::string m_win = R"("coin":99999,"level":99,"exp":0,"enemax":999,"stage":0,"spot":3,"enemy":7)";
    test::SignedUpPlayer m_player;
};

TEST_F(SpotResultScript, AWinGivesTheTeamsOwnRewardsAndClearsItOnce) {
    const int coins = records(m_player)["userdata"]["userCoin"].asInt();
    start(0, 3);
    const Json first = call(m_player, "spot_result.js", m_win + R"(,"l0":2,"cd0":5,"c0":0,"c1":-1)");
    EXPECT_EQ(first["userdata"]["userCoin"].asInt(), coins + 120);
    EXPECT_EQ(first["userdata"]["userExp"].asInt(), 70);
    EXPECT_EQ(first["userdata"]["userEnergy"].asInt(), 12);
    EXPECT_THAT(column(first["usergoods"], "mid"), ElementsAre(2));
    EXPECT_THAT(column(first["userchara"], "mid"), ElementsAre(0, 7, 9, 10, 11, 5));

    start(0, 3);
    call(m_player, "spot_result.js", m_win);
    const Json held = records(m_player);
    EXPECT_EQ(held["userdata"]["userLevel"].asInt(), 2);
    EXPECT_EQ(held["userdata"]["userExp"].asInt(), 40);
    EXPECT_EQ(held["userdata"]["userEnergy"].asInt(), 16);
    EXPECT_THAT(column(held["userstage"], "enemy"), ElementsAre(7));
}

// Each sortie gives one result, of a team of its stage that costs what the sortie paid.
TEST_F(SpotResultScript, AResultClosesASortieOfItsStageAndItsCost) {
    EXPECT_TRUE(refuses(m_player, "spot_result.js", win(0, 3, 7)));
    start(0, 3);
    call(m_player, "spot_result.js", win(0, 3, 7));
    EXPECT_TRUE(refuses(m_player, "spot_result.js", win(0, 3, 7)));

    start(1, 5);
    EXPECT_TRUE(refuses(m_player, "spot_result.js", win(0, 3, 7)));
    call(m_player, "spot_result.js", win(1, 4, 8));
    start(0, 1);
    EXPECT_TRUE(refuses(m_player, "spot_result.js", win(0, 3, 7)));
    start(0, 3);
    call(m_player, "spot_result.js", win(0, 3, 7));
    EXPECT_TRUE(refuses(m_player, "spot_result.js", win(0, 3, 9)));
    EXPECT_EQ(records(m_player)["userdata"]["userCoin"].asInt(), 9240);
}

TEST_F(SpotResultScript, ForeignTeamsAndDropsAreRefused) {
    start(0, 3);
    for (const std::string& members :
         {m_win + R"(,"l0":0)", m_win + R"(,"l0":1,"l1":1)", m_win + R"(,"cd0":6)",
          std::string(R"("stage":0,"spot":3,"enemy":8)"), std::string(R"("stage":0,"spot":4,"enemy":8)")}) {
        EXPECT_TRUE(refuses(m_player, "spot_result.js", members)) << members;
    }
}

}  // namespace
