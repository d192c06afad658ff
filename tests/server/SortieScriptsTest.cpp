#include "engine/core/Clock.h"
#include "tests/support/ServerFixture.h"

namespace {

class SortieScripts : public test::ServerFixture {
protected:
    static std::string sortie(int energy, std::int64_t opens = kStart - 1, std::int64_t closes = kStart + 100'000) {
        return R"("energy":")" + std::to_string(energy) + R"(","sttime":")" + std::to_string(opens) +
               R"(","endtime":")" + std::to_string(closes) + R"(","lgtime":)" + std::to_string(opens + 1);
    }
    static std::string refill(int price) { return R"("now_point":0,"lgtime":0,"point":)" + std::to_string(price); }
    static int energyIn(const engine::Json& answer) { return answer["userdata"]["userEnergy"].asInt(); }

    test::SignedUpPlayer m_player = signUp();
};

TEST_F(SortieScripts, ASortieSpendsEnergyThatHasComeBackSince) {
    EXPECT_EQ(energyIn(call(m_player, "stage_start.js", sortie(14))), 1);
    EXPECT_TRUE(refuses(m_player, "stage_start.js", sortie(2)));
    EXPECT_TRUE(refuses(m_player, "stage_start.js", sortie(-5)));

    engine::setClock(kStart + 50'000);
    EXPECT_EQ(energyIn(call(m_player, "stage_start.js", sortie(15))), 0);
}

TEST_F(SortieScripts, TheWindowIsOpenStrictlyBetweenItsEndsByTheServersClock) {
    EXPECT_TRUE(refuses(m_player, "stage_start.js", sortie(1, kStart, kStart + 10)));
    EXPECT_TRUE(refuses(m_player, "stage_start.js", sortie(1, kStart - 10, kStart)));
    EXPECT_EQ(energyIn(call(m_player, "stage_start.js", sortie(1, kStart - 1, kStart + 1))), 14);
}

TEST_F(SortieScripts, ARefillCostsTheListedPriceAndOnlyWhenItGivesSomething) {
    EXPECT_TRUE(refuses(m_player, "user_cost_recover.js", refill(20)));
    call(m_player, "stage_start.js", sortie(9));
    EXPECT_TRUE(refuses(m_player, "user_cost_recover.js", refill(0)));

    const engine::Json answer = call(m_player, "user_cost_recover.js", refill(20));
    EXPECT_EQ(energyIn(answer), 15);
    EXPECT_EQ(answer["userdata"]["userFreePoint"].asInt(), 280);

    call(m_player, "stage_start.js", sortie(9));
    setMasterTable("game", {"id", "recover_point"}, {{"0", "281"}});
    EXPECT_TRUE(refuses(m_player, "user_cost_recover.js", refill(281)));
}

}  // namespace
