// How hard the game is: seeded stage battles on the real cards, with the computer playing for the player.
#include <algorithm>

#include "Game/Battle/BattlePopup.h"
#include "Game/Battle/Spot.h"
#include "Game/Battle/Teams.h"
#include "Game/Records/CharaStats.h"
#include "Game/Records/UserCharaData.h"
#include "Game/ScreenStack.h"
#include "System/MasterData.h"
#include "System/UserDefaultCache.h"
#include "tests/support/BattleTest.h"

namespace {

/// Rows of "chara", all at one level, each with the cards that it starts with.
struct Team {
    std::vector<int> charas;
    int level = 1;
};

const std::vector<int> kStarters{0, 6, 7, 8, 9};
const std::vector<int> kEvolved{2, 24, 25, 26, 28};
const std::vector<int> kRarest{34, 35, 36, 37, 40};

constexpr int kFirstBoss = 8, kLastBoss = 26;

class Balance : public BattleTest {
protected:
    // The team shares one HP pool: the loop adds up what the members have at their levels, so
    // setTeamHp has to wait until the sum is complete.
    static BattleData against(int enemy, const Team& team) {
        BattleData record;
        int hp = 0;
        for (int member = 0; member < std::ssize(team.charas); ++member) {
            const int id = team.charas[member];
            std::vector<int> cards = convertIntegerList(masterRow("chara", id), "behavior");
            // Cuts a longer list, or fills a shorter one with 0, so that setTeamMember gets
            // exactly kEquippedCards entries.
            cards.resize(UserCharaData::kEquippedCards);
            const int level = std::min(team.level, charaMaxLevel(id));
            setTeamMember(record, kPlayer, member, id, charaAtk(id, level), cards);
            hp += charaHp(id, level);
        }
        setTeamHp(record, kPlayer, hp);
        setEnemyTeam(record, enemy);
        return record;
    }

    /// How many of that many battles the player wins.
    int wins(int enemy, const Team& team, int battles) {
        BattleData record = against(enemy, team);
        localStore().setBoolForKey(kAutoBattleKey, true);
        int won = 0;
        for (int seed = 0; seed < battles; ++seed) {
            // One record serves the whole series and gets a new pair of seeds per battle: 1 and 2,
            // then 3 and 4. No seed comes twice, and a rerun uses the same ones.
            record.m_seed = {2 * seed + 1, 2 * seed + 2};
            Spot& spot = Spot::start({0, 0, enemy, true}, record);
            runUntil([&] { return spot.isOver(); });
            won += spot.getState() == BattleMode::Win;
            // The result has to be read before this, because spot refers to the battle that is
            // being removed.
            screens().removeBattleNode(spot);
            session.step(2);
        }
        return won;
    }
};

TEST_F(Balance, TheFirstStageNeedsNoTraining) {
    for (int enemy = 0; enemy <= kFirstBoss; ++enemy) EXPECT_EQ(wins(enemy, {kStarters}, 1), 1) << "team " << enemy;
}

TEST_F(Balance, TheLastBossNeedsTraining) {
    EXPECT_LE(wins(kLastBoss, {kRarest}, 8), 1);
    // Level 30, or the character's own cap if that is lower, has to win half of the battles.
    EXPECT_GE(wins(kLastBoss, {kEvolved, 30}, 16), 8);
}

}  // namespace
