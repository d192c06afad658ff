/*
 * Plays the draw script as a game would: the client names the characters it drew and the price,
 * and the server has to decide whether the offer allows that result. Both tests write their own
 * offers first and sign up afterwards, then compare stones and characters with the 300 stones and
 * five characters of a new account. The second test adds threads that draw at the same time, and a
 * price that changes while the server runs.
 */
#include <thread>
#include <vector>

#include "tests/support/ServerFixture.h"

using GachaScriptTest = test::ServerFixture;

TEST_F(GachaScriptTest, GrantsOnlyWhatTheOfferCouldYieldAtItsPrice) {
    // The second offer ended in 2021, so a draw from it is refused although price, number and
    // character fit.
    setMasterTable("gacha_type", {"id", "visible", "start_day_time", "end_day_time", "chara", "special_chara"},
                   {{"0", "1", "2020/01/01 0:00:00", "2037/01/01 0:00:00", "1,7", "9"},
                    {"1", "1", "2020/01/01 0:00:00", "2021/01/01 0:00:00", "7", ""}});
    setMasterTable("gacha", {"id", "type", "gacha_num", "price"}, {{"0", "0", "2", "200"}, {"1", "1", "1", "10"}});
    const test::SignedUpPlayer player = signUp();

    // In turn: a wrong price, three characters for a draw of two, one outside the offer, one that
    // the offer's list shows but that is still not to be drawn, and the closed offer.
    for (const char* members :
         {R"("type":0,"point":"1","num":2,"l0":"7","l1":"7")",
          R"("type":0,"point":"200","num":2,"l0":"7","l1":"7","l2":"7")",
          R"("type":0,"point":"200","num":2,"l0":"7","l1":"8")", R"("type":0,"point":"200","num":2,"l0":"7","l1":"1")",
          R"("type":1,"point":"10","num":1,"l0":"7")"}) {
        EXPECT_TRUE(refuses(player, "gacha.js", members)) << members;
    }

    // Takes one character from each list. The chara column is no plain list of ids: it reads 1,7,
    // yet 5 passes and 1 does not.
    const char* fair = R"("type":0,"point":"200","num":2,"l0":"9","l1":"5")";
    const engine::Json answer = call(player, "gacha.js", fair);
    EXPECT_EQ(column(answer["user_get_chara"], "mid"), (std::vector{9, 5}));
    EXPECT_EQ(answer["userchara"].size(), 7u);
    // 300 less 200, so a second draw at the same price must fail.
    EXPECT_EQ(answer["userdata"]["userFreePoint"].asInt(), 100);
    EXPECT_TRUE(refuses(player, "gacha.js", fair)) << "the stones are spent";
}

TEST_F(GachaScriptTest, ParallelDrawsOfOnePlayerAllCountAndAChangedPriceCountsAtOnce) {
    setMasterTable("gacha_type", {"id", "visible", "start_day_time", "end_day_time", "chara", "special_chara"},
                   {{"0", "1", "2020/01/01 0:00:00", "2037/01/01 0:00:00", "7", ""}});
    setMasterTable("gacha", {"id", "type", "gacha_num", "price"}, {{"0", "0", "1", "3"}});
    const test::SignedUpPlayer player = signUp();
    // 80 draws at 3 stones cost 240, within the 300 at hand, so no draw may be refused and any
    // lost update shows in the totals.
    constexpr int kThreads = 8;
    constexpr int kDrawsEach = 10;
    {
        // The threads are joined at the end of this block, so the records are read only after the
        // last draw.
        std::vector<std::jthread> threads;
        for (int i = 0; i < kThreads; ++i) {
            threads.emplace_back([&] {
                for (int draw = 0; draw < kDrawsEach; ++draw) {
                    EXPECT_EQ(
                        call(player, "gacha.js", R"("type":0,"point":"3","num":1,"l0":"7")")["user_get_chara"].size(),
                        1u);
                }
            });
        }
    }
    const engine::Json after = records(player);
    // Five starters and 80 draws make 85 characters, and 60 stones are left.
    EXPECT_EQ(after["userchara"].size(), 5u + kThreads * kDrawsEach);
    EXPECT_EQ(after["userdata"]["userFreePoint"].asInt(), 300 - 3 * kThreads * kDrawsEach);

    // The stones would still pay for either price, so only the outdated one in the request can be
    // the reason to refuse.
    setMasterTable("gacha", {"id", "type", "gacha_num", "price"}, {{"0", "0", "1", "4"}});
    EXPECT_TRUE(refuses(player, "gacha.js", R"("type":0,"point":"3","num":1,"l0":"7")"));
}
