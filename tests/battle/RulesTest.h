// A battle whose cards are written by the test, so that tuning the real ones never changes a rule's numbers.
#pragma once

#include <gmock/gmock.h>

#include "System/MasterData.h"
#include "core/Database.h"
#include "core/Disk.h"
#include "core/FileSearch.h"
#include "tests/support/BattleTest.h"
#include "tests/support/TempFolder.h"

struct CardRow {
    int cost = 10;
    int element = 0;
    SkillKind kind = SkillKind::Attack;
    CardTiming timing = CardTiming::Now;
    int turns = 0;
};

class RulesTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        engine::FileSearch::instance().addSearchPath(m_scripts.path(), true);
        changeMaster({"UPDATE game SET special = 1.5", "UPDATE ota_type SET percent = 0"});
    }

    void changeMaster(const std::vector<std::string>& statements) {
        const std::string file = "assets/master.db";
        engine::Database master;
        ASSERT_TRUE(master.open(engine::FileSearch::instance().writablePath() + file, engine::Database::Mode::Shared));
        for (const std::string& statement : statements) ASSERT_TRUE(master.run(statement)) << master.error();
        master.close();
        ASSERT_TRUE(MasterData::getInstance()->load(file));
    }

    void writeScript(const std::string& file, const std::string& source) {
        ASSERT_TRUE(engine::writeFile(m_scripts / file, source));
        engine::FileSearch::instance().invalidate();
    }

    static int skillOf(int cardId) { return 900 + cardId; }
    static std::string skillFile(int cardId) { return sret("skill/behavior_skill%03d.lua", skillOf(cardId)); }

    /// The card's one script runs `body`, with the battle as `b` and the sides as `me` and `foe`.
    void setScript(int cardId, const std::string& body) {
        writeScript(skillFile(cardId),
                    "function main(me, ...) local b, foe = ClassBattleBind(), 1 - me " + body + " end");
    }

    /// Rewrites one of the real cards. Its motion strikes once.
    void defineCard(int cardId, const CardRow& row, const std::string& body = {}) {
        setScript(cardId, body);
        const int skill = skillOf(cardId);
        changeMaster(
            {sret("DELETE FROM behavior_skill WHERE id = %d", skill),
             sret("INSERT INTO behavior_skill (id, kind, anime_timing, param_num) VALUES (%d, %d, 1, 0)", skill,
                  row.kind),
             sret("UPDATE behavior SET cost = %d, kind = %d, timing = %d, param_0 = %d, anime = 0, skill_0 = %d,"
                  " skill_1 = 0, skill_2 = 0, target_0 = 0, target_1 = 0, target_2 = 0 WHERE id = %d",
                  row.cost, row.element, row.timing, row.turns, skill, cardId)});
    }

    /// At the player's first hand. Both stocks last for many turns, and both sides' power-up type is 0.
    TestBattle& startAtHand() {
        const std::vector<int> cards(BattleData::kCardsPerMember, 0);
        TestBattle& started = start(duel(cards, cards));
        runToHand(kPlayer);
        started.m_powerup = {0, 0};
        return started;
    }

    void playCard(int side, int cardId) {
        battle().setHand(side, {cardId});
        use(side, 0);
    }

    /// Plays card 0, as defined, with that script.
    void playScript(int side, const std::string& body) {
        setScript(0, body);
        playCard(side, 0);
    }

private:
    test::TempFolder m_scripts;
};
