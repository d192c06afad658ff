/*
 * Sends sortie and refill requests to the server scripts and checks the energy, points and
 * refusals that come back. The fixture writes small master tables, signs up a player and builds
 * the JSON fields of a request; the tests then change a table or the clock between calls to move
 * one condition at a time. Energy and points carry over from call to call within a test, so the
 * order of the calls matters.
 */
#include "core/Clock.h"
#include "tests/support/ServerFixture.h"

namespace {

class SortieScripts : public test::ServerFixture {
protected:
    static constexpr int kStoryStage = 0;
    static constexpr int kEventStage = 1;
    // These two lie so far from the 2030 clock that a window using them is decided by its other
    // values.
    static constexpr const char* kEver = "2000/01/01 0:00:00";
    static constexpr const char* kNever = "2100/01/01 0:00:00";

    SortieScripts() {
        setMasterTable("stage_type", {"id", "mode", "start_day_time", "end_day_time"},
                       {{"0", "0", kEver, kNever}, {"1", "2", kEver, kNever}});
        setEventStage({kEver, kNever, "", "23:59", "", ""});
        // Stage 0 leads through spot 3 to teams costing 1, 9, 14 and 15; the event stage leads
        // through spot 4 to a single team costing 1.
        setMasterTable("spot", {"id", "spot_enemy_id"}, {{"3", "7,8,9,10"}, {"4", "11"}});
        setMasterTable("spot_enemy", {"id", "cost"}, {{"7", "1"}, {"8", "9"}, {"9", "14"}, {"10", "15"}, {"11", "1"}});
    }

    /// The event stage's dates, daily hours, days of the month and weekdays.
    void setEventStage(const std::vector<std::string>& window) {
        // Id 1, type 1, spot 4; the six window values must follow in the column order below to
        // fill the row. Stage 0 is written again beside it with an empty window, which restricts
        // nothing.
        std::vector<std::string> event{"1", "1", "4"};
        event.insert(event.end(), window.begin(), window.end());
        setMasterTable("stage",
                       {"id", "type", "spot_id", "start_day_time", "end_day_time", "limit_time_start", "limit_time_end",
                        "day", "week"},
                       {{"0", "0", "3", "", "", "", "", "", ""}, event});
    }

    /// As the game sends it, with the dates of the stage type as the device read them and its offset from UTC.
    static std::string sortie(int energy, int stage = kStoryStage, const std::string& offset = "") {
        // The offset goes in unquoted, so a caller can pass a number or a quoted string; an empty
        // one leaves the key out altogether.
        return R"("energy":")" + std::to_string(energy) + R"(","sttime":"0","endtime":"0","lgtime":0,"stage":)" +
               std::to_string(stage) + (offset.empty() ? "" : R"(,"utc_offset":)" + offset);
    }
    static std::string refill(int price) { return R"("now_point":0,"lgtime":0,"point":)" + std::to_string(price); }
    static int energyIn(const engine::Json& answer) { return answer["userdata"]["userEnergy"].asInt(); }

    // Initialised before the constructor's body runs, so the sign-up precedes the tables written
    // there.
    test::SignedUpPlayer m_player = signUp();
};

// The request names the energy; it must be what one of the stage's teams costs.
TEST_F(SortieScripts, ASortieCostsWhatATeamOfTheStageCosts) {
    // A new player has 15 energy: 15 - 14 = 1.
    EXPECT_EQ(energyIn(call(m_player, "stage_start.js", sortie(14))), 1);
    for (const int energy : {0, 2, 3, -5}) EXPECT_TRUE(refuses(m_player, "stage_start.js", sortie(energy))) << energy;
    EXPECT_EQ(energyIn(call(m_player, "stage_start.js", sortie(1))), 0);

    // After these 50,000 seconds the energy is back from 0 to 15, so the refusal of 2 is about the
    // cost matching no team, not about a shortage.
    engine::setClock(kStart + 50'000);
    EXPECT_TRUE(refuses(m_player, "stage_start.js", sortie(2)));
    EXPECT_EQ(energyIn(call(m_player, "stage_start.js", sortie(15))), 0);
    EXPECT_TRUE(refuses(m_player, "stage_start.js", sortie(1, 7)));
    EXPECT_TRUE(refuses(m_player, "stage_start.js", R"("energy":"1","sttime":"0","endtime":"2000000000","lgtime":0)"));
}

// The stage type's own dates hold, whatever the request says of them.
TEST_F(SortieScripts, TheTypesWindowIsOpenStrictlyBetweenItsEnds) {
    const auto typeOpen = [&](const char* start, const char* end, const char* offset = "0") {
        setMasterTable("stage_type", {"id", "mode", "start_day_time", "end_day_time"}, {{"0", "0", start, end}});
        return call(m_player, "stage_start.js", sortie(1, kStoryStage, offset))["message"].asString().empty();
    };
    // A start or end equal to the current second is closed, and so are empty dates, unlike those
    // of a stage. With an offset of 3600 the device reads 18:46:40, which opens the window that is
    // closed at offset 0.
    EXPECT_FALSE(typeOpen("2030/03/17 17:46:40", kNever));
    EXPECT_FALSE(typeOpen(kEver, "2030/03/17 17:46:40"));
    EXPECT_FALSE(typeOpen("", ""));
    EXPECT_TRUE(typeOpen("2030/03/17 17:46:39", "2030/03/17 17:46:41"));
    EXPECT_FALSE(typeOpen("2030/03/17 18:46:39", "2030/03/17 18:46:41"));
    EXPECT_TRUE(typeOpen("2030/03/17 18:46:39", "2030/03/17 18:46:41", "3600"));
}

// The clock stands on Sunday 2030/03/17 17:46:40 UTC: 02:46 on Monday the 18th in Japan, 07:46 on Monday at UTC+14
// and 05:46 on Sunday at UTC-12. The dates, days and weekdays follow the device's calendar; the hours are Japan's for
// everyone.
TEST_F(SortieScripts, AnEventStageIsFoughtOnlyInItsOwnWindowOnTheDevicesCalendar) {
    struct Window {
        std::vector<std::string> stage;
        const char* offset;
        bool open;
    };
    // Without an offset the calendar is UTC's: the 17th and Sunday match, Monday does not. Hours
    // compare by whole minutes with the start left out, so 02:46 to 03:00 is still closed at
    // 02:46:40. The eight open rows spend 1 energy each out of 15, so no refusal here comes from a
    // lack of energy.
    const Window windows[] = {
        {{kEver, kNever, "", "23:59", "", ""}, "", true},
        {{kEver, "2030/03/17 17:46:40", "", "23:59", "", ""}, "0", false},
        {{kEver, "2030/03/18 02:46:41", "", "23:59", "", ""}, "32400", true},
        {{"2030/03/18 02:46:40", kNever, "", "23:59", "", ""}, "32400", false},
        {{kEver, kNever, "02:00", "03:00", "", ""}, "-36000", true},
        {{kEver, kNever, "17:00", "18:00", "", ""}, "0", false},
        {{kEver, kNever, "02:46", "03:00", "", ""}, "32400", false},
        {{kEver, kNever, "", "23:59", "1,17", "0,6"}, "", true},
        {{kEver, kNever, "", "23:59", "17", "0"}, "0", true},
        {{kEver, kNever, "", "23:59", "17", "0"}, "32400", false},
        {{kEver, kNever, "", "23:59", "18", "1"}, "32400", true},
        {{kEver, kNever, "", "23:59", "18", "1"}, "50400", true},
        {{kEver, kNever, "", "23:59", "17", "0"}, "-43200", true},
        {{kEver, kNever, "", "23:59", "", "1"}, "", false},
    };
    for (const Window& window : windows) {
        SCOPED_TRACE(&window - windows);
        setEventStage(window.stage);
        const std::string request = sortie(1, kEventStage, window.offset);
        if (window.open) {
            EXPECT_EQ(call(m_player, "stage_start.js", request)["message"].asString(), "");
        } else {
            EXPECT_TRUE(refuses(m_player, "stage_start.js", request));
        }
    }
    // One second past each of the furthest offsets accepted above, -43200 and 50400, then a string
    // in place of a number.
    for (const char* offset : {"-43201", "50401", "\"9h\""}) {
        EXPECT_TRUE(refuses(m_player, "stage_start.js", sortie(1, kEventStage, offset))) << offset;
    }
}

TEST_F(SortieScripts, ARefillCostsTheListedPriceAndOnlyWhenItGivesSomething) {
    // Energy is still full at 15, so there is nothing to refill.
    EXPECT_TRUE(refuses(m_player, "user_cost_recover.js", refill(20)));
    call(m_player, "stage_start.js", sortie(9));
    EXPECT_TRUE(refuses(m_player, "user_cost_recover.js", refill(0)));

    // The sortie left 15 - 9 = 6 energy, and the refill brings it back to 15. The points go from
    // 300 to 280 although the request gives now_point as 0, so the balance is the server's own.
    const engine::Json answer = call(m_player, "user_cost_recover.js", refill(20));
    EXPECT_EQ(energyIn(answer), 15);
    EXPECT_EQ(answer["userdata"]["userFreePoint"].asInt(), 280);

    call(m_player, "stage_start.js", sortie(9));
    // The request now names the listed price, but 281 is one point more than the 280 left.
    setMasterTable("game", {"id", "recover_point"}, {{"0", "281"}});
    EXPECT_TRUE(refuses(m_player, "user_cost_recover.js", refill(281)));
}

}  // namespace
