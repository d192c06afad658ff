/*
 * Runs the player's records against a small master database: character stats, training state,
 * events, rest charges, decks, battle history, sort orders and the texts built for cards and
 * events. Values written through a record pass the local cache into the store, so tests look at
 * the store directly or reset the cache to prove that something was saved. Time moves only when a
 * test advances the clock.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "Game/Records/CardText.h"
#include "Game/Records/CharaStats.h"
#include "Game/Records/Comparators.h"
#include "Game/Records/EventText.h"
#include "Game/Records/UserBattleHistoryData.h"
#include "Game/Records/UserCharaData.h"
#include "Game/Records/UserDeckData.h"
#include "System/UserDefaultCache.h"
#include "core/Clock.h"
#include "core/Fault.h"
#include "core/Store.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Text.h"
#include "tests/support/GameData.h"

using test::GameData;
using testing::ElementsAre;

namespace {

constexpr int kMinute = 60;

// Both maximum levels are 50 and the stat ranges are equal, so characters 0 to 2 differ in stats
// by their growth number alone. Texts are joined through ids: event 0 names outing 0, which names
// spot 7.
constexpr const char* kMaster = R"(
    CREATE TABLE game(id, max_lv_1, max_lv_2, rest_time, rest_count, kega_time_1);
    INSERT INTO game VALUES (0, 50, 50, 30, 3, 10);
    CREATE TABLE chara(id, rare, growth, min_init_atk, max_init_atk, min_init_hp, max_init_hp);
    INSERT INTO chara VALUES (0, 1, 0, 100, 1000, 200, 2000), (1, 2, 1, 100, 1000, 200, 2000),
                             (2, 1, 2, 100, 1000, 200, 2000);
    CREATE TABLE traning_lvup(id, atk, hp);
    INSERT INTO traning_lvup VALUES (0, 5, 0), (1, 2, 30);
    CREATE TABLE traning_event(id, turn, evo_reset, type, param_type, param_0, param_1, param_2, param_3);
    INSERT INTO traning_event VALUES (0, -1, 1, 0, 'param,param_int,out', 1, 20, 0, -1), (1, 4, 0, 0, '', -1, -1, -1, -1),
                                     (2, 4, 0, 0, '', -1, -1, -1, -1);
    CREATE TABLE traning_event_type(id, description);
    INSERT INTO traning_event_type VALUES (0, '%sを%sにして%sへ行く');
    CREATE TABLE traning_out(id, spot_id);
    INSERT INTO traning_out VALUES (0, 7);
    CREATE TABLE spot(id, name);
    INSERT INTO spot VALUES (7, '公園');
    CREATE TABLE behavior(id, timing, target_0, skill_0, target_1, skill_1, target_2, skill_2,
                          param_type, param_0, param_1, param_2, param_3);
    INSERT INTO behavior VALUES (0, 0, 1, 1, 0, 2, 0, 0, 'target,color,int', 1, 2, 30, -1),
                                (1, 0, 0, 3, 0, 0, 0, 0, '', -1, -1, -1, -1),
                                (2, 0, 1, 1, 0, 2, 0, 0, 'target', 9, -1, -1, -1);
    CREATE TABLE behavior_timing(id, description);
    INSERT INTO behavior_timing VALUES (0, '使用時、');
    CREATE TABLE behavior_target(id, description);
    INSERT INTO behavior_target VALUES (0, ''), (1, '%sの');
    CREATE TABLE behavior_skill(id, description);
    INSERT INTO behavior_skill VALUES (0, ''), (1, '%sを壊す。'), (2, '%s%%回復。'), (3, '50%%s');)";

class Records : public testing::Test {
protected:
    // The object id becomes part of the store keys, as in "chara_abc_tturn".
    Records() { chara.objectId = "abc"; }

    static engine::Store& store() { return engine::Store::instance(); }

    GameData data{kMaster};
    UserCharaData chara;
};

TEST_F(Records, TheCacheKeepsTheFirstDefaultAndWritesThrough) {
    EXPECT_EQ(localStore().getIntegerForKey("k", 5), 5);
    // The first default stays in the cache, so a later call with 7 still gets 5. Reading alone
    // writes nothing to the store.
    EXPECT_EQ(localStore().getIntegerForKey("k", 7), 5);
    EXPECT_FALSE(store().has("k"));
    localStore().setIntegerForKey("k", 3);
    EXPECT_EQ(store().getInt("k"), 3);
}

TEST_F(Records, StatsFollowTheThreeGrowthCurves) {
    const struct {
        int masterId, level, atk, hp;
    } cases[] = {{0, 1, 100, 200},    {0, 25, 540, 1081}, {0, 50, 1000, 2000}, {1, 1, 100, 200}, {1, 25, 880, 1760},
                 {1, 50, 1000, 2000}, {2, 25, 315, 631},  {2, 50, 1000, 2000}, {99, 1, 0, 0}};
    for (const auto& each : cases) {
        EXPECT_EQ(charaAtk(each.masterId, each.level), each.atk) << each.masterId << " at " << each.level;
        EXPECT_EQ(charaHp(each.masterId, each.level), each.hp) << each.masterId << " at " << each.level;
    }

    EXPECT_THAT(chara.abilityLevels, ElementsAre(0, 0));
    chara.abilityLevels = {3, 2};
    // Trained levels add to the base of level 1: 100 + 3 * 5 + 2 * 2 = 119 attack, and 200 + 2 *
    // 30 = 260 hit points.
    EXPECT_EQ(chara.getAtk(), 119);
    EXPECT_EQ(chara.getHp(), 260);
}

TEST_F(Records, TrainingStateKeepsItsKeysAndItsLimits) {
    EXPECT_TRUE(chara.getCardEquip(4));
    EXPECT_FALSE(chara.getCardEquip(5));

    chara.setTraningEnergy(15);
    chara.setTraningTurn(-3);
    chara.setDelusion(8);
    chara.setKegaPrecent(2, 40);
    chara.setOutList({3, 12});
    chara.setKegaKind(1);
    // Limits are applied before storing: an energy of 15 becomes 10 and a turn of -3 becomes 0.
    EXPECT_EQ(store().find("chara_abc_traning_energy"), "10");
    EXPECT_EQ(store().find("chara_abc_tturn"), "0");
    EXPECT_EQ(store().find("chara_abc_delusion"), "8");
    EXPECT_EQ(store().find("chara_abc_kega_percent_2"), "40");
    EXPECT_EQ(store().find("chara_abc_out"), "3,12");

    engine::advanceClock(4 * kMinute);
    // Kind 1 lasts ten minutes in the game table, of which four have passed.
    EXPECT_EQ(chara.getKegaTime(), 6 * kMinute);
}

TEST_F(Records, EventsRunUntilDueAndOnlySomeRecurAfterAnEvolution) {
    chara.setTraningTurn(10);
    chara.addEvent(0);
    chara.addEvent(1);
    // An event is due at the current turn plus its own: 10 + 4 = 14. Once turn 14 is reached it
    // leaves the list, while event 0, with a turn of -1, never falls due.
    EXPECT_EQ(chara.getEvent(1), 14);
    EXPECT_THAT(chara.getEventList(), ElementsAre(0, 1));
    chara.setTraningTurn(14);
    EXPECT_THAT(chara.getEventList(), ElementsAre(0));

    chara.setEventClear(0);
    chara.setEventClear(1);
    // Only event 0 has evo_reset set, so its history and its cleared mark are both wiped and it
    // can come again. Event 1 keeps both.
    chara.evoInit();
    EXPECT_FALSE(chara.getEventHistory(0) || chara.getEventClearHistory(0));
    EXPECT_TRUE(chara.getEventHistory(1) && chara.getEventClearHistory(1));
}

TEST_F(Records, RestChargesComeBackWithTimeUpToTheirNumber) {
    UserCharaData::minusRestCount();
    UserCharaData::minusRestCount();
    // Setting the clock back must neither give charges nor take them: one of three is left after
    // two uses.
    engine::advanceClock(-90 * kMinute);
    EXPECT_EQ(UserCharaData::getRestCount(), 1);

    engine::advanceClock((90 + 59) * kMinute);
    // After 59 minutes one charge of 30 minutes is back. The wait then reads a full 30 minutes,
    // not the single minute left of the hour.
    EXPECT_EQ(UserCharaData::getRestCount(), 2);
    EXPECT_EQ(UserCharaData::getRestTime(), 30 * kMinute);
    engine::advanceClock(600 * kMinute);
    EXPECT_EQ(UserCharaData::getRestCount(), 3);
}

TEST_F(Records, DecksAndBattleHistoryOutlastARestart) {
    UserDeckData saved;
    saved.decks[8][4] = "abc";
    saved.save();
    const UserBattleHistoryData entry{"id", "なまえ", "よろしく", 4, 2, {1, 2, 3, -1, 5}, true};
    entry.save(userBattleHistoryDataNowIndex(2));
    nextUserBattleHistoryDataNowIndex(2);
    // Dropping the cache forces the loads below to read what was really stored.
    localStore().reset();

    UserDeckData loaded;
    loaded.load();
    EXPECT_EQ(loaded.decks, saved.decks);
    // The index was moved on after saving, so the newest entry lies one before it.
    const UserBattleHistoryData read = userBattleHistoryDataLoad(2, userBattleHistoryDataNowIndex(2) - 1);
    EXPECT_EQ(read.getFriendData(), entry.getFriendData());
    EXPECT_EQ(read.charaIds, entry.charaIds);
    EXPECT_TRUE(read.win);
    // A slot that was never written reads back with -1 for its characters.
    EXPECT_EQ(userBattleHistoryDataLoad(1, 0).charaIds[0], -1);
}

TEST_F(Records, TiesGoByMasterIdInBothDirections) {
    std::vector<UserCharaData> charas(3);
    // Master ids go in as 2, 1, 0. Character 1 has both the higher rarity and the higher level,
    // and the other two tie. The sort is not stable, so the comparators themselves must settle
    // ties, with the lower id first in either direction.
    for (int i = 0; i < 3; ++i) charas[i].masterId = 2 - i;
    charas[1].level = 9;
    const auto sortedIds = [&](auto less) {
        std::ranges::sort(charas, less);
        return std::vector{charas[0].masterId, charas[1].masterId, charas[2].masterId};
    };
    EXPECT_THAT(sortedIds(chara_compare_rare), ElementsAre(0, 2, 1));
    EXPECT_THAT(sortedIds(chara_compare_rare_re), ElementsAre(1, 0, 2));
    EXPECT_THAT(sortedIds(chara_compare_level), ElementsAre(0, 2, 1));
    EXPECT_THAT(sortedIds(chara_compare_level_re), ElementsAre(1, 0, 2));
}

TEST_F(Records, ACardTextIsAssembledFromItsTemplates) {
    // Parameters are used up in order across the templates: target 1 gives 相手, colour 2 gives 雷
    // and the number 30 fills the second skill.
    EXPECT_EQ(getCardDescription(0), "使用時、相手の雷を壊す。 また、30%回復。");
    EXPECT_EQ(getCardDescription(1), "使用時、50%%s") << "without parameters it is no template";
    EXPECT_EQ(getCardDescription(2), "使用時、のを壊す。 また、%回復。") << "a bad side, and too few parameters";
    EXPECT_EQ(getCardParamTypeChange(0, 3), "");
}

TEST_F(Records, ALongCardNameShrinksOnceHoweverOftenTheFaceIsFilled) {
    data.changeMaster(R"(ALTER TABLE behavior ADD name; ALTER TABLE behavior ADD kind; ALTER TABLE behavior ADD cost;
                         UPDATE behavior SET name = 'とてもながいカードの名前', kind = 1, cost = 3 WHERE id = 0;)");
    const engine::FaultLog missingPictures;
    auto& card = engine::create<engine::Node>();
    for (const char* name : {"bg", "icon"}) card.add(engine::create<engine::Sprite>(), name);
    for (const char* name : {"name", "type", "cost", "description"})
        card.add(engine::create<engine::Text>("", 24), name);

    // The second fill must measure from the original size of 24. Starting from the 18 left by the
    // first would shrink the name further.
    cardSetting(card, "mm", 0);
    cardSetting(card, "mm", 0);
    EXPECT_EQ(card.at<engine::Text>("name").fontSize(), 18);
    EXPECT_EQ(card.at<engine::Text>("type").string(), "水");
    EXPECT_EQ(card.at<engine::Sprite>("bg").textureName(), "card_001_mm.png");
    // Card 1 has no name, so the same node has to return to its full size.
    cardSetting(card, "mm", 1);
    EXPECT_EQ(card.at<engine::Text>("name").fontSize(), 24);
    engine::drainAutoreleasePool();
}

TEST_F(Records, AnEventTextCountsFromTheValueAtItsStart) {
    chara.setIntel(15);
    chara.addEvent(0);
    chara.setIntel(30);
    // The goal is 15 + 20 = 35, from the value held when the event was added. Counting from the
    // present 30 would move the goal along with the training.
    EXPECT_EQ(getEventDescription(0, "abc"), "知識を35にして公園へ行く");
}

}  // namespace
