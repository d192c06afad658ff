// How card scripts are called, what a preview may do, and what a broken script cannot.
#include "engine/script/ScriptEngine.h"
#include "tests/battle/RulesTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using ScriptsTest = RulesTest;

TEST_F(ScriptsTest, EachScriptTakesTheCardsNextParameters) {
    // Appends the arguments to a Lua global that outlives the single script, so the calls can be
    // read back in their order.
    const std::string note = R"(calls = (calls or "") .. table.concat({...}, " ") .. ";")";
    defineCard(0, {.timing = CardTiming::EveryTurn, .turns = 1}, note + " calls = calls .. getTargetHp(b, foe)");
    writeScript("target/behavior_target900.lua",
                "function main(me, ...) setTargetHp(ClassBattleBind(), 1 - me) " + note + " end");
    // Has to follow defineCard, which resets the targets, the other skills and param_num to 0. It
    // left the turn count 1 in param_0.
    changeMaster({"INSERT INTO behavior_target (id, param_num) VALUES (900, 2)",
                  "UPDATE behavior_skill SET param_num = 1 WHERE id = 900",
                  "UPDATE behavior SET target_0 = 900, skill_2 = 900, param_1 = 2, param_2 = 3, param_3 = 4.5, "
                  "param_4 = 5 WHERE id = 0"});
    startAtHand();
    playCard(kPlayer, 0);
    // The timing uses up param_0, the target script takes 2 and 3, the first skill 4.5 and the
    // second 5; the empty skill_1 takes nothing. Missing arguments are filled up with 1.0. The
    // "15.0" is two things run together: the 1 from getTargetHp in the first skill, then 5.0. The
    // final 0 shows that the target's mark no longer holds for the second skill.
    EXPECT_EQ(std::get<std::string>(engine::ScriptEngine::instance().global("calls")),
              "2.0 3.0 1.0 1.0 1.0;4.5 1.0 1.0 1.0 1.0;15.0 1.0 1.0 1.0 1.0;0");
}

TEST_F(ScriptsTest, APreviewOnlyLeavesMarks) {
    // Calls that would change the battle are mixed with ones that only choose. Random numbers come
    // back as 0 even outside the range asked for, so a preview neither reveals nor uses up a draw.
    defineCard(0, {}, R"(
        assert(getRandom(b, 5, 9) == 0)
        for i = 0, 2 do selectCapsuleNumber(b, me, i) end
        unselectCapsuleNumber(b, me, 0)
        changeCapsuleNumber(b, me, 3, 99) exchangeCapsule(b, me, 4, foe, 6) setTargetOta(b, foe, 0)
        randomSelect(b, foe, 2) changeCapsuleType(b, me, 0, 2) attack(b, me, 0) setHp(b, foe, 1) setEne(b, me, 99)
        reCard(b, me, 1, 1, 1, 1, 1) shuffle(b, me) setTurn(b, 3) setBuffCapNoUp(b, me, 0, 1) endScript(b, me))");
    TestBattle& battle = startAtHand();
    battle.setCapsules(kPlayer, {{1, 0}, {1, 0}, {.value = 1, .type = 0, .noSelect = 1}, {1, 0}, {1, 0}});
    const BattleState before = battle.state();

    battle.setHandCard(0);
    EXPECT_TRUE(battle.awaits(kPlayer));
    EXPECT_EQ(battle.state(), before);
    // On the player's side slot 1 stays selected, as 0 was given back and 2 is sealed; slot 3 is
    // marked by the change of number and slot 4 by the exchange. On the opponent's side slot 0 is
    // the target and slot 6 the other end of the exchange. A random choice names no slot, so it
    // only sets the flag of its side.
    EXPECT_THAT(battle.m_before, ElementsAre(CapsuleFlags{0, 1, 0, 1, 1}, CapsuleFlags{1, 0, 0, 0, 0, 0, 1}));
    EXPECT_THAT(battle.m_random_use, ElementsAre(false, true));
}

TEST_F(ScriptsTest, ABrokenScriptIsLoggedAndItsCardStillEnds) {
    // Arguments are counted with the battle as the first. Slots, types, ranges and a value that is
    // not a number are refused, endless loops are cut off, and a script that does not parse must
    // not run even its valid beginning.
    const struct {
        const char* script;
        const char* error;
    } cases[] = {
        {"getHp(nil, me)", "getHp: argument 1"},
        {"getHp(b, 2)", "getHp: argument 2"},
        {"stockCard(b, me, 5)", "stockCard: argument 3"},
        {"deleteCapsule(b, me, -1)", "deleteCapsule: argument 3"},
        {"exchangeCapsule(b, me, 0, foe, 7)", "exchangeCapsule: argument 5"},
        {"changePowerup(b, me, 4)", "changePowerup: argument 3"},
        {"getRandom(b, 5, 4)", "getRandom: argument 3"},
        {"setHp(b, me, 0 / 0)", "setHp: argument 3"},
        {"setBuffDamage(b, me, 1, {})", "setBuffDamage: argument 4"},
        {"while true do end", "behavior_skill900.lua"},
        {"while true do setTurn(b, 0) end", "too many calls"},
        {"setHp(b, foe, 1) this is no Lua", "behavior_skill900.lua"},
    };
    defineCard(0, {.cost = 1});
    defineCard(1, {.cost = 0}, "setHp(b, foe, getHp(b, foe) - 1)");
    session.allowFault("behavior_skill900.lua");
    TestBattle& battle = startAtHand();
    int played = 0;
    for (const auto& [script, error] : cases) {
        // A working card goes before each broken one and takes 1 HP, which proves that the
        // previous failure left the script engine usable.
        playCard(kPlayer, 1);
        const std::size_t logged = session.hostLog().size();
        playScript(kPlayer, script);
        ++played;

        const std::string log = session.hostLog().substr(logged);
        // Has to be an ASSERT: without "error=" in the log, find returns npos and the substr below
        // would throw.
        ASSERT_THAT(log, HasSubstr("error=")) << script;
        EXPECT_THAT(log.substr(log.find("error="), 200), HasSubstr(error));
        // The working card is free and the broken one costs 1, so the points fall by one per row:
        // a failed script still costs its price.
        EXPECT_EQ(battle.getCost(kPlayer), 100 - played) << script;
        EXPECT_THAT(battle.m_hp_now, ElementsAre(10000, 10000 - played)) << script;
    }
}

// Scripts 6 to 9 of the real cards choose capsules by their numbers.
TEST_F(ScriptsTest, TheCapsulesOfMostOrLeastAreChosenLeftmostFirst) {
    // Script 6 marks the highest and 7 the lowest, as many as count says; 8 marks one highest, and
    // 9 the own lowest first and the other side's highest second. An empty slot is never chosen,
    // not even as the lowest or when count is 9, but a capsule worth 0 is. Of the two sevens,
    // script 8 takes the left one.
    const struct {
        int script;
        int whose;
        int count;
        const char* chosen;
    } cases[] = {
        {6, 0, 2, ".11.... ......."}, {6, 1, 3, "....... 1..1..1"}, {6, 0, 9, "1111.11 ......."},
        {7, 0, 2, "...1.1. ......."}, {7, 1, 2, "....... ..1..1."}, {8, 0, 0, ".1..... ......."},
        {8, 1, 0, "....... 1......"}, {9, 0, 0, "...1... 2......"},
    };
    // Reads the marks from inside the card's skill, which runs after the target script, and writes
    // one character per slot.
    defineCard(0, {}, R"(chosen = ""
        for _, side in ipairs({me, foe}) do
          for slot = 0, kCapsuleCount - 1 do
            local first, second = getTargetOta(b, side, slot) == 1, getTargetOtaSecond(b, side, slot) == 1
            chosen = chosen .. (first and "1" or second and "2" or ".")
          end
          chosen = chosen .. " "
        end)");
    TestBattle& battle = startAtHand();
    for (const auto& [script, whose, count, chosen] : cases) {
        // A card played at once needs no turn count, so the target script's parameters start at
        // param_0.
        changeMaster(
            {sret("UPDATE behavior SET target_0 = %d, param_0 = %d, param_1 = %d WHERE id = 0", script, whose, count)});
        battle.setCapsules(kPlayer, {{4, 0}, {7, 1}, {7, 2}, {1, 0}, {}, {2, 3}, {5, 0}});
        battle.setCapsules(kOpponent, {{9, 0}, {2, 1}, {0, 2}, {9, 3}, {3, 0}, {0, 1}, {9, 2}});
        playCard(kPlayer, 0);
        EXPECT_EQ(std::get<std::string>(engine::ScriptEngine::instance().global("chosen")), std::string(chosen) + " ")
            << "script " << script << ", whose " << whose << ", count " << count;
    }
}

}  // namespace
