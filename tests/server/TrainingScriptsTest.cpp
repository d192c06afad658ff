#include <gmock/gmock.h>

#include "tests/support/ServerFixture.h"

namespace {

using engine::Json;
using testing::ElementsAre;

class TrainingScripts : public test::ServerFixture {
protected:
    TrainingScripts() {
        setMasterTable("game", {"id", "recover_point", "max_lv_0", "max_lv_1"}, {{"0", "20", "10", "15"}});
        setMasterTable("traning_lvup", {"id"}, {{"0"}, {"1"}});
        setMasterTable("traning_out", {"id", "e_d"}, {{"0", "2,0,2"}, {"1", ""}});
        setMasterTable("traning_event", {"id", "e_d", "e_d_2", "e_d_3"}, {{"0", "1", "", "0,1"}});
    }

    std::string heroOf(const test::SignedUpPlayer& player) {
        return records(player)["userchara"][0]["objectId"].asString();
    }

    static std::string update(const std::string& charaId, int level, const std::string& tlv, const std::string& menus) {
        return R"("charaId":")" + charaId + R"(","level":)" + std::to_string(level) + R"(,"card":"1,2,3","tlv":")" +
               tlv + R"(","tr_lv":")" + menus + R"(")";
    }
};

TEST_F(TrainingScripts, LevelsAreKeptUpToTheirCaps) {
    const auto player = signUp();
    const Json answer = call(player, "chara_update.js", update(heroOf(player), 15, "14,99", "0,24,0,0,3,0"));

    for (const Json& held : {answer, records(player)}) {
        EXPECT_THAT(column(held["userchara"], "lv"), ElementsAre(15, 1, 1, 1, 1));
        EXPECT_EQ(held["userchara"][0]["tlv"].asString(), "14,99");
        EXPECT_EQ(held["userchara"][0]["tr_lv"].asString(), "0,24,0,0,3,0");
    }
}

TEST_F(TrainingScripts, ImpossibleLevelsAndOthersCharactersAreRefused) {
    const auto player = signUp();
    const std::string hero = heroOf(player);
    for (const std::string& members : {update(hero, 16, "0,0", "0,0,0,0,0,0"), update(hero, 0, "0,0", "0,0,0,0,0,0"),
                                       update(hero, 2, "0,100", "0,0,0,0,0,0"), update(hero, 2, "0", "0,0,0,0,0,0"),
                                       update(hero, 2, "0,0", "25,0,0,0,0,0"), update(hero, 2, "0,0", "0,0,0"),
                                       update(heroOf(signUp()), 2, "0,0", "0,0,0,0,0,0")}) {
        EXPECT_TRUE(refuses(player, "chara_update.js", members)) << members;
    }
}

TEST_F(TrainingScripts, GoodsAreGainedAndUsedOnceByTheirOwner) {
    const auto player = signUp();
    const Json gained = call(player, "out_result.js", R"("l0":2,"l1":0,"l2":2)");
    EXPECT_THAT(column(gained["usergoods"], "mid"), ElementsAre(2, 0, 2));
    EXPECT_TRUE(refuses(player, "out_result.js", R"("l0":1,"l1":77)"));

    const std::string first = R"("l0":")" + gained["usergoods"][0]["objectId"].asString() + R"(")";
    EXPECT_TRUE(refuses(signUp(), "goods_use.js", first));
    EXPECT_THAT(column(call(player, "goods_use.js", first)["usergoods"], "mid"), ElementsAre(0, 2));
    EXPECT_TRUE(refuses(player, "goods_use.js", first));
}

// An outing gives all of its goods and an event those of one of its results; nothing else is given for either.
TEST_F(TrainingScripts, OutingsAndEventsGiveTheGoodsOfTheirRows) {
    const auto player = signUp();
    for (const char* members : {R"("l0":1)", R"("l0":0,"l1":1)"})
        EXPECT_TRUE(call(player, "out_result.js", members).has("usergoods"));
    EXPECT_THAT(column(records(player)["usergoods"], "mid"), ElementsAre(1, 0, 1));
    for (const char* members : {R"("l0":2,"l1":0)", R"("l0":2,"l1":0,"l2":2,"l3":2)", R"("l0":1,"l1":1)",
                                R"("l0":0,"l1":2,"l2":2)", R"("l0":0)"}) {
        EXPECT_TRUE(refuses(player, "out_result.js", members)) << members;
    }
}

}  // namespace
