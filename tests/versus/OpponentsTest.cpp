/*
 * Checks the data behind a versus match: the team message that two devices exchange, the teams the
 * computer plays with, and the standing after a win. The message tests write the player's side of
 * one record with battleDataMessage and read it into the opponent's side of another with
 * readBattleDataMessage. The computer's teams are put through the same reader, so they are held to
 * the rules for a player's team. The rank test uses a small database of its own.
 */
#include "Game/Versus/Opponents.h"

#include <gmock/gmock.h>

#include <climits>
#include <set>

#include "Game/Battle/Teams.h"
#include "Game/Records/CharaStats.h"
#include "Game/Records/UserData.h"
#include "Game/Versus/Ranks.h"
#include "System/MasterData.h"
#include "tests/support/GameData.h"

namespace {

using testing::ElementsAre;

// Loads the baked master data and fills only slot 2 on the player's side of own, so each test
// starts from a record whose message is accepted.
class Opponents : public testing::Test {
protected:
    Opponents() {
        data.loadBakedMaster();
        setTeamMember(own, kPlayer, 2, 7, 120, {3, 1});
        setTeamHp(own, kPlayer, 900);
        own.m_seed[kPlayer] = -5;
        own.m_ota_type[kPlayer] = 8;
    }

    test::GameData data;
    BattleData own;
    // The name holds a format placeholder, which has to come through the message as plain text.
    const UserData user{.objectId = "10000001", .userFreeName = "ヲタ%s", .userRank = 2, .userComment = "よろしく"};
};

TEST_F(Opponents, TheMessageArrivesAsTheMirrorImage) {
    const realtime::Hashtable message = battleDataMessage(own, user);
    // Pins the number of keys, so a key added or dropped shows up here.
    EXPECT_EQ(message.size(), 142u);

    BattleData other;
    EXPECT_EQ(readBattleDataMessage(message, other), (UserFriendData{"10000001", "ヲタ%s", "よろしく", 2}));
    EXPECT_EQ(other.m_seed[kOpponent], -5);
    EXPECT_EQ(other.m_hp_now[kOpponent], 900);
    EXPECT_EQ(other.m_ota_type[kOpponent], 8);
    EXPECT_EQ(other.m_chara_id[kOpponent], own.m_chara_id[kPlayer]);
    EXPECT_EQ(other.m_atk[kOpponent], own.m_atk[kPlayer]);
    EXPECT_EQ(other.m_card_id[kOpponent], own.m_card_id[kPlayer]);
}

TEST_F(Opponents, AMessageThatNoDeviceWouldSendChangesNothing) {
    // Each entry spoils one key of a message that is valid otherwise. Some values lie just outside
    // the range: ota_type 9 is one above the 8 that the fixture sends, and -2 is one below the -1
    // that marks an empty slot.
    const realtime::Hashtable forgeries[] = {
        {{"seed", "5"}},
        {{"hp_max", 0}},
        {{"hp_max", INT_MAX}},
        {{"ota_type", 9}},
        {{"rank", -1}},
        {{"chara_2", 9999}},
        {{"chara_2", -1}},
        {{"chara_0", -2}},
        {{"atk_max_2", -1}},
        {{"c_2_24", 9999}},
        {{"c_4_0", {}}},
        {{"name", 5}},
        {{"name", "a\nb"}},
        {{"user_friend_obj_id", ""}},
        {{"comment", std::string(5000, 'x')}},
    };
    for (realtime::Hashtable message : forgeries) {
        // Read before the merge, while the forged key is still the only one in the table.
        SCOPED_TRACE(message.begin()->first);
        // A merge adds only the keys that are absent, so the forged value stays in place of the
        // valid one.
        message.merge(battleDataMessage(own, user));
        BattleData record = own;
        EXPECT_FALSE(readBattleDataMessage(message, record));
        // Compares the whole record, so a reader that stored some values before refusing the
        // message would fail here.
        EXPECT_TRUE(record == own);
    }
}

TEST_F(Opponents, EachHalfOfTheLadderMeetsItsHalfOfTheComputersTeams) {
    std::set<int> lower, upper;
    // With an even draw, the chance that one of six teams is still missing after 500 tries is
    // negligible. Ranks 3 and 4 lie on either side of the divide, and team 5 belongs to both
    // halves.
    for (int draw = 0; draw < 500; ++draw) {
        lower.insert(drawComputerOpponent(3));
        upper.insert(drawComputerOpponent(4));
    }
    EXPECT_THAT(lower, ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_THAT(upper, ElementsAre(5, 6, 7, 8, 9));
}

TEST_F(Opponents, TheComputersTeamsGrowStrongerAndWouldPassAsAPlayers) {
    int weakerHp = 0;
    for (int row = 0; row < masterCount("player_enemy"); ++row) {
        BattleData record;
        setComputerTeam(record, row, BattleData::kMembers);
        // Compares this row's health with the previous one and stores it for the next row in the
        // same step.
        EXPECT_GT(record.m_hp_max[kOpponent], std::exchange(weakerHp, record.m_hp_max[kOpponent])) << row;

        for (int member = 0; member < BattleData::kMembers; ++member) {
            const auto& cards = record.m_card_id[kOpponent][member];
            // A message is built from the player's side, so the computer's team is copied there
            // before it is sent.
            setTeamMember(own, kPlayer, member, record.m_chara_id[kOpponent][member], 1, {cards.begin(), cards.end()});
        }
        const UserData sender{.objectId = "computer", .userRank = computerOpponent(row).rank};
        EXPECT_TRUE(readBattleDataMessage(battleDataMessage(own, sender), record)) << row;
    }
}

TEST_F(Opponents, AComputerTeamFieldsTheEndOfEachCardList) {
    data.changeMaster(R"(
        UPDATE game SET max_lv_1 = 45;
        UPDATE chara SET rare = 1, behavior = '1,2,3,4' WHERE id = 5;
        UPDATE chara SET rare = 1, behavior = '8,9' WHERE id = 6;
        UPDATE player_enemy SET hp_max = 7, chara_id_0 = 5, chara_id_1 = 6, level_percent_0 = 50, level_percent_1 = 100,
                                atk_max_0 = 11)");
    setComputerTeam(own, 0, 2);

    EXPECT_THAT(own.m_chara_id[kOpponent], ElementsAre(5, 6, -1, -1, -1));
    // Half of the top level 45 is 22.5, which is cut to 22; member 1 at 100 percent gets the full
    // 45.
    EXPECT_EQ(own.m_atk[kOpponent][0], charaAtk(5, 22) + 11);
    EXPECT_EQ(own.m_hp_now[kOpponent], charaHp(5, 22) + charaHp(6, 45) + 7);
    const auto firstCards = [&](int member) {
        return std::vector(own.m_card_id[kOpponent][member].begin(), own.m_card_id[kOpponent][member].begin() + 5);
    };
    // The list 1,2,3,4 is read from its end, giving 4, 3, 2. The fourth card may or may not be
    // fielded, and there is no fifth.
    EXPECT_THAT(firstCards(0), ElementsAre(4, 3, 2, testing::AnyOf(1, -1), -1));
    EXPECT_THAT(firstCards(1), ElementsAre(9, 8, -1, -1, -1));
}

// Rank 0 needs five wins: the fourth only counts, the fifth promotes and clears both counts. A
// win_count of -1 means no promotion, so 99 wins become 100. At the last rank the second win
// clears the counts and reports true, but the rank stays 2.
TEST(Ranks, AWinCountsTowardsTheNextRank) {
    test::GameData data("CREATE TABLE pvp_rank(id, win_count); INSERT INTO pvp_rank VALUES (0, 5), (1, -1), (2, 2)");
    const auto user = [](int rank, int wins) {
        return UserData{.userRank = rank, .userRankWinCount = wins, .userRankLoseCount = 1};
    };
    EXPECT_EQ(standingAfterWin(user(0, 3)), (Standing{0, 4, 1, false}));
    EXPECT_EQ(standingAfterWin(user(0, 4)), (Standing{1, 0, 0, true}));
    EXPECT_EQ(standingAfterWin(user(1, 99)), (Standing{1, 100, 1, false}));
    EXPECT_EQ(standingAfterWin(user(2, 1)), (Standing{2, 0, 0, true}));
    EXPECT_EQ(rankRecordText(user(1, 7)), "8戦7勝");
}

}  // namespace
