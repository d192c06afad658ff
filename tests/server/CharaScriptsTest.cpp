// Graduation and evolution: what the server grants, and what it will not be talked into.
#include <fmt/format.h>

#include "tests/support/ServerFixture.h"

namespace {

using engine::Json;

class CharaScriptsTest : public test::ServerFixture {
protected:
    // The tables come before the sign-up, because the starting characters are drawn from them.
    // There is exactly one common character for each of the types 1 to 4, which makes the starters
    // predictable: 0, 5, 6, 7 and 8.
    CharaScriptsTest() {
        // The limit is chosen by rarity: the hero, of rarity 1, is complete at level 1 and can
        // evolve at once, while its next form, of rarity 2, has to reach 20.
        setMasterTable("game", {"id", "max_lv_0", "max_lv_1", "max_lv_2"}, {{"0", "1", "1", "20"}});
        setMasterTable("chara", {"id", "rare", "type", "behavior", "next", "evolution"},
                       {{"0", "1", "0", "1,2", "1", "1,2,1"},
                        {"1", "2", "0", "1,2,3", "2", ""},
                        {"2", "2", "0", "1,2,3", "-1", ""},
                        {"5", "0", "1", "5", "-1", ""},
                        {"6", "0", "2", "6", "-1", ""},
                        {"7", "0", "3", "7", "-1", ""},
                        {"8", "0", "4", "8", "-1", ""},
                        {"9", "3", "5", "9", "-1", ""}});
        m_player = signUp();
    }

    /// Returns the object id of the newcomer.
    std::string add(const std::string& kind, int masterId) {
        // Relies on the answer listing the newest object last.
        const Json answer = call(m_player, kind + "_add.js", fmt::format(R"("masterId":{})", masterId));
        return answer["user" + kind].elements().back()["objectId"].asString();
    }

    std::string starter(std::size_t index) {
        return records(m_player)["userchara"].elements()[index]["objectId"].asString();
    }

    // Every member starts with a comma, so the result can only follow another member: two ids give
    // l0 and l1, and an empty list gives nothing.
    static std::string listed(const std::vector<std::string>& objectIds) {
        std::string members;
        for (std::size_t i = 0; i < objectIds.size(); ++i) members += fmt::format(R"(,"l{}":"{}")", i, objectIds[i]);
        return members;
    }
    // The script takes the price in free stones under the name coin.
    static std::string sale(int stones, const std::vector<std::string>& objectIds) {
        return fmt::format(R"("coin":{}{})", stones, listed(objectIds));
    }
    std::string heroEvolution(int masterId, const std::vector<std::string>& materials) {
        return fmt::format(R"("charaId":"{}","masterId":{}{})", starter(0), masterId, listed(materials));
    }

    test::SignedUpPlayer m_player;
};

TEST_F(CharaScriptsTest, GraduationPaysTheMasterPriceForOwnSpareCharacters) {
    const std::string rare = add("chara", 9), common = add("chara", 5);
    const std::string strangers = records(signUp())["userchara"].elements().back()["objectId"].asString();

    // The rare character is worth 20 and the common one 5. Only the first sum is wrong; the others
    // add up, so they must be refused for their members: one sold twice, the hero, another
    // player's character, and one of the starters.
    for (const std::string& members : {sale(26, {rare, common}), sale(40, {rare, rare}), sale(10, {starter(0)}),
                                       sale(5, {strangers}), sale(30, {rare, common, starter(1)})}) {
        EXPECT_TRUE(refuses(m_player, "chara_sell.js", members)) << members;
    }

    const Json answer = call(m_player, "chara_sell.js", sale(25, {rare, common}));
    // The 300 stones of the sign-up and 25 for the sale.
    EXPECT_EQ(answer["userdata"]["userFreePoint"].asInt(), 325);
    EXPECT_EQ(column(answer["userchara"], "mid"), (std::vector{0, 5, 6, 7, 8}));
}

TEST_F(CharaScriptsTest, EvolutionTakesExactlyItsMaterialsAtTheHighestLevel) {
    const std::string a = add("goods", 1), b = add("goods", 1), c = add("goods", 2), other = add("goods", 0);

    // The recipe is 1, 2, 1. In turn: the wrong next form, a material short, one object named
    // twice, a wrong kind, and one too many. None of these may use up anything, as the real
    // evolution below needs the same objects.
    for (const std::string& members :
         {heroEvolution(2, {a, c, b}), heroEvolution(1, {a, c}), heroEvolution(1, {a, c, a}),
          heroEvolution(1, {a, c, other}), heroEvolution(1, {a, c, b, other})}) {
        EXPECT_TRUE(refuses(m_player, "chara_evolution.js", members)) << members;
    }

    const Json answer = call(m_player, "chara_evolution.js", heroEvolution(1, {a, c, b}));
    EXPECT_EQ(column(answer["userchara"], "mid"), (std::vector{1, 5, 6, 7, 8}));
    // The card now shows the behavior of the new form, and the hero has kept its first place in
    // the list.
    EXPECT_EQ(answer["userchara"].elements()[0]["card"].asString(), "1,2,3");
    EXPECT_EQ(column(answer["usergoods"], "mid"), std::vector{0});
    // This form needs no materials and 2 is its proper successor, so only the level can be the
    // reason.
    EXPECT_TRUE(refuses(m_player, "chara_evolution.js", heroEvolution(2, {}))) << "level 1 of 20";
}

}  // namespace
