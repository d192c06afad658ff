#include <gmock/gmock.h>

#include "tests/support/ServerFixture.h"

namespace {

using engine::Json;
using test::SignedUpPlayer;
using testing::ElementsAre;

class VersusScripts : public test::ServerFixture {
protected:
    static std::string about(const SignedUpPlayer& caller, const std::string& otherId) {
        return R"("obj_id":")" + caller.objectId + R"(","f_obj_id":")" + otherId + '"';
    }

    Json act(const SignedUpPlayer& caller, const std::string& action, const SignedUpPlayer& other) {
        return call(caller, "user_friend_" + action + ".js", about(caller, other.objectId));
    }

    /// The list on which the player has the other, by the game's reading of the flags.
    std::string listOf(const SignedUpPlayer& player) {
        const Json entry = records(player)["userfriends"][0];
        if (!entry) return "none";
        if (entry["block"].asInt()) return "blocked";
        return entry["enable"].asInt() ? "friend" : entry["receive"].asInt() ? "received" : "sent";
    }

    SignedUpPlayer aki = signUp();
    SignedUpPlayer ben = signUp();
};

// Each report is one win, whatever it says of the wins, the rank and the reward; the losses are the device's count.
TEST_F(VersusScripts, WinsRankUpsAndTheirRewardsAreTheServersOwn) {
    setMasterTable("pvp_rank", {"id", "win_count", "bonus_kind", "bonus_value", "bonus_num"},
                   {{"0", "2", "0", "6", "0"}, {"1", "1", "2", "0", "500"}, {"2", "-1", "1", "2", "0"}});
    const std::string greedy = R"("win":"0","lose":"3","rank":"1","coin":"999999","free_point":"999","l0":1)";
    const int coins = records(aki)["userdata"]["userCoin"].asInt();
    const struct {
        int rank;
        int wins;
        int losses;
        int coins;
        std::vector<int> goods;
    } after[] = {
        {0, 1, 3, 0, {}}, {1, 0, 0, 500, {}}, {2, 0, 0, 500, {2}}, {2, 1, 3, 500, {2}}, {2, 2, 3, 500, {2}},
    };
    for (const auto& expected : after) {
        SCOPED_TRACE(&expected - after);
        const Json held = call(aki, "pvp_result.js", greedy);
        EXPECT_EQ(held["userdata"]["userRank"].asInt(), expected.rank);
        EXPECT_EQ(held["userdata"]["userRankWinCount"].asInt(), expected.wins);
        EXPECT_EQ(held["userdata"]["userRankLoseCount"].asInt(), expected.losses);
        EXPECT_EQ(held["userdata"]["userCoin"].asInt(), coins + expected.coins);
        EXPECT_EQ(held["userdata"]["userFreePoint"].asInt(), 300);
        EXPECT_EQ(column(records(aki)["usergoods"], "mid"), expected.goods);
    }
    EXPECT_EQ(records(aki)["userchara"].size(), 5u);
    EXPECT_TRUE(refuses(aki, "pvp_result.js", R"("win":"1","lose":"-1","rank":"2")"));
}

TEST_F(VersusScripts, AFriendshipHasTwoSides) {
    const struct {
        const SignedUpPlayer& caller;
        const char* action;
        const char* akisList;
        const char* bensList;
    } steps[] = {
        {aki, "add", "sent", "received"},       {aki, "add", "sent", "received"},
        {ben, "delete", "none", "none"},        {aki, "add", "sent", "received"},
        {ben, "ok", "friend", "friend"},        {aki, "add", "friend", "friend"},
        {aki, "block", "blocked", "friend"},    {ben, "block_off", "blocked", "friend"},
        {aki, "block_off", "friend", "friend"}, {aki, "block", "blocked", "friend"},
        {ben, "delete", "blocked", "none"},     {ben, "add", "blocked", "sent"},
        {aki, "block_off", "none", "sent"},     {aki, "add", "sent", "received"},
        {ben, "add", "friend", "friend"},       {ben, "delete", "none", "none"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        EXPECT_TRUE(act(step.caller, step.action, &step.caller == &aki ? ben : aki)["userfriends"].isArray());
        EXPECT_EQ(listOf(aki), step.akisList);
        EXPECT_EQ(listOf(ben), step.bensList);
    }
}

TEST_F(VersusScripts, NobodyActsForAnotherAndOnlyTheReceiverAccepts) {
    act(aki, "add", ben);
    for (const std::string action : {"update", "add", "ok", "delete", "block", "block_off"}) {
        EXPECT_TRUE(refuses(aki, "user_friend_" + action + ".js", about(ben, aki.objectId))) << action;
    }
    EXPECT_TRUE(refuses(aki, "user_friend_ok.js", about(aki, ben.objectId)));
    const SignedUpPlayer stranger = signUp();
    EXPECT_TRUE(refuses(stranger, "user_friend_ok.js", about(stranger, aki.objectId)));
    for (const std::string& nobody : {aki.objectId, std::string("player_id0"), std::string("' OR 1")}) {
        EXPECT_TRUE(refuses(aki, "user_friend_add.js", about(aki, nobody))) << nobody;
    }
    EXPECT_EQ(listOf(ben), "received");
}

TEST_F(VersusScripts, ASearchFindsOthersAndNoAnswerHoldsTheirLoginIds) {
    for (const SignedUpPlayer& player : {aki, ben, signUp()}) call(player, "user_name_update.js", R"("name":"ヲタ王")");

    const Json found = call(aki, "user_friend_search.js", R"("name":"ヲタ","limit":"1")");
    ASSERT_EQ(found["usersearch"].size(), 1u);
    EXPECT_EQ(found["usersearch"][0]["objectId"].asString(), ben.objectId);
    EXPECT_EQ(call(aki, "user_friend_search.js", R"("name":"%","limit":"10")")["usersearch"].dump(), "[]");
    for (const Json& answer : {found, act(aki, "add", ben), act(aki, "update", ben)}) {
        EXPECT_THAT(answer.dump(), testing::Not(testing::HasSubstr(ben.loginId)));
    }
}

}  // namespace
