// What the server grants for a won stage battle, and what it will not be talked into.
#include <gmock/gmock.h>

#include "tests/support/ServerFixture.h"

namespace {

using engine::Json;
using testing::ElementsAre;

class SpotResultScript : public test::ServerFixture {
protected:
    SpotResultScript() {
        setMasterTable("stage", {"id", "spot_id"}, {{"0", "3"}, {"1", "4"}});
        setMasterTable("spot", {"id", "spot_enemy_id"}, {{"3", "7"}, {"4", "8"}});
        setMasterTable("spot_enemy", {"id", "coin", "exp", "e_d", "e_c"},
                       {{"7", "120", "70", "1,2", "5"}, {"8", "9000", "9000", "", ""}});
        m_player = signUp();
    }

    const std::string m_win = R"("coin":99999,"level":99,"exp":0,"enemax":999,"stage":0,"spot":3,"enemy":7)";
    test::SignedUpPlayer m_player;
};

TEST_F(SpotResultScript, AWinGivesTheTeamsOwnRewardsAndClearsItOnce) {
    const int coins = records(m_player)["userdata"]["userCoin"].asInt();
    const Json first = call(m_player, "spot_result.js", m_win + R"(,"l0":2,"cd0":5,"c0":0,"c1":-1)");
    EXPECT_EQ(first["userdata"]["userCoin"].asInt(), coins + 120);
    EXPECT_EQ(first["userdata"]["userExp"].asInt(), 70);
    EXPECT_EQ(first["userdata"]["userEnergy"].asInt(), 15);
    EXPECT_THAT(column(first["usergoods"], "mid"), ElementsAre(2));
    EXPECT_THAT(column(first["userchara"], "mid"), ElementsAre(0, 7, 9, 10, 11, 5));

    call(m_player, "spot_result.js", m_win);
    const Json held = records(m_player);
    EXPECT_EQ(held["userdata"]["userLevel"].asInt(), 2);
    EXPECT_EQ(held["userdata"]["userExp"].asInt(), 40);
    EXPECT_EQ(held["userdata"]["userEnergy"].asInt(), 16);
    EXPECT_THAT(column(held["userstage"], "enemy"), ElementsAre(7));
}

TEST_F(SpotResultScript, ForeignTeamsAndDropsAreRefused) {
    for (const std::string& members :
         {m_win + R"(,"l0":0)", m_win + R"(,"l0":1,"l1":1)", m_win + R"(,"cd0":6)",
          std::string(R"("stage":0,"spot":3,"enemy":8)"), std::string(R"("stage":0,"spot":4,"enemy":8)")}) {
        EXPECT_TRUE(refuses(m_player, "spot_result.js", members)) << members;
    }
}

}  // namespace
