#include "engine/core/Clock.h"
#include "tests/support/ServerFixture.h"

namespace {

class SortieScripts : public test::ServerFixture {
protected:
    static constexpr int kStoryStage = 0;

    SortieScripts() {
        setMasterTable("stage_type", {"id", "mode"}, {{"0", "0"}, {"1", "2"}});
        setMasterTable("stage", {"id", "type", "start_day_time", "end_day_time"}, {{"0", "0", "", ""}});
    }

    static std::string sortie(int energy, std::int64_t opens = kStart - 1, std::int64_t closes = kStart + 100'000,
                              int stage = kStoryStage) {
        return R"("energy":")" + std::to_string(energy) + R"(","sttime":")" + std::to_string(opens) +
               R"(","endtime":")" + std::to_string(closes) + R"(","lgtime":)" + std::to_string(opens + 1) +
               R"(,"stage":)" + std::to_string(stage);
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

// The clock stands on Sunday 2030/03/17 17:46:40 UTC, 02:46 on Monday in Japan.
TEST_F(SortieScripts, AnEventStageIsFoughtOnlyInItsOwnWindowByTheServersClock) {
    struct Window {
        const char* start;
        const char* end;
        const char* hoursFrom;
        const char* hoursTo;
        const char* days;
        const char* weekdays;
        bool open;
    };
    const Window windows[] = {
        {"2030/01/01 0:00:00", "2030/12/31 0:00:00", "", "23:59:59", "", "", true},
        {"2030/01/01 0:00:00", "2030/03/17 17:46:40", "", "23:59:59", "", "", false},
        {"2030/03/17 17:46:40", "2030/12/31 0:00:00", "", "23:59:59", "", "", false},
        {"2030/01/01 0:00:00", "2030/12/31 0:00:00", "02:00", "03:00", "", "", true},
        {"2030/01/01 0:00:00", "2030/12/31 0:00:00", "17:00", "18:00", "", "", false},
        {"2030/01/01 0:00:00", "2030/12/31 0:00:00", "02:46", "03:00", "", "", false},
        {"2030/01/01 0:00:00", "2030/12/31 0:00:00", "", "23:59:59", "1,17", "0,6", true},
        {"2030/01/01 0:00:00", "2030/12/31 0:00:00", "", "23:59:59", "18", "", false},
        {"2030/01/01 0:00:00", "2030/12/31 0:00:00", "", "23:59:59", "", "1", false},
    };
    constexpr int kEventStage = 1;
    for (const Window& window : windows) {
        setMasterTable(
            "stage",
            {"id", "type", "start_day_time", "end_day_time", "limit_time_start", "limit_time_end", "day", "week"},
            {{"0", "0", "", "", "", "", "", ""},
             {"1", "1", window.start, window.end, window.hoursFrom, window.hoursTo, window.days, window.weekdays}});
        const std::string request = sortie(1, kStart - 1, kStart + 1, kEventStage);
        if (window.open) {
            EXPECT_EQ(call(m_player, "stage_start.js", request)["message"].asString(), "") << window.end;
        } else {
            EXPECT_TRUE(refuses(m_player, "stage_start.js", request));
        }
    }
    EXPECT_TRUE(refuses(m_player, "stage_start.js", sortie(1, kStart - 1, kStart + 1, 7)));
    EXPECT_TRUE(refuses(m_player, "stage_start.js", R"("energy":"1","sttime":"0","endtime":"2000000000","lgtime":0)"));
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
