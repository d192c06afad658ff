#include "tests/support/ServerFixture.h"

using GachaScriptTest = test::ServerFixture;

TEST_F(GachaScriptTest, GrantsOnlyWhatTheOfferCouldYieldAtItsPrice) {
    setMasterTable("gacha_type", {"id", "visible", "start_day_time", "end_day_time", "chara", "special_chara"},
                   {{"0", "1", "2020/01/01 0:00:00", "2037/01/01 0:00:00", "1,7", "9"},
                    {"1", "1", "2020/01/01 0:00:00", "2021/01/01 0:00:00", "7", ""}});
    setMasterTable("gacha", {"id", "type", "gacha_num", "price"}, {{"0", "0", "2", "200"}, {"1", "1", "1", "10"}});
    const test::SignedUpPlayer player = signUp();

    for (const char* members :
         {R"("type":0,"point":"1","num":2,"l0":"7","l1":"7")",
          R"("type":0,"point":"200","num":2,"l0":"7","l1":"7","l2":"7")",
          R"("type":0,"point":"200","num":2,"l0":"7","l1":"8")", R"("type":0,"point":"200","num":2,"l0":"7","l1":"1")",
          R"("type":1,"point":"10","num":1,"l0":"7")"}) {
        EXPECT_TRUE(refuses(player, "gacha.js", members)) << members;
    }

    const char* fair = R"("type":0,"point":"200","num":2,"l0":"9","l1":"5")";
    const engine::Json answer = call(player, "gacha.js", fair);
    EXPECT_EQ(column(answer["user_get_chara"], "mid"), (std::vector{9, 5}));
    EXPECT_EQ(answer["userchara"].size(), 7u);
    EXPECT_EQ(answer["userdata"]["userFreePoint"].asInt(), 100);
    EXPECT_TRUE(refuses(player, "gacha.js", fair)) << "the stones are spent";
}
