/*
 * Holds the card tables, the behaviour scripts and the card pictures against one another, so that
 * a wrong row fails a test and not a battle. The fixture loads the baked master data, points the
 * shared file search at the installed assets and, when a test ends, expects an empty fault log.
 * The tests then walk the tables row by row. What a card's timing, targets and skills take is
 * added up and compared with what the card gives, and the scripts that cards name are searched as
 * text for the functions that the battle registers with Lua.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <sstream>

#include "Game/Battle/Battle.h"
#include "Game/Records/CardText.h"
#include "System/MasterData.h"
#include "anim/Pack.h"
#include "core/Fault.h"
#include "core/FileSearch.h"
#include "engine/script/ScriptEngine.h"
#include "tests/support/GameData.h"

namespace {

class CardContent : public testing::Test {
protected:
    CardContent() {
        data.loadBakedMaster();
        const std::string assets = engine::installedAssetFolder();
        files.setSearchPaths({assets + "download/res/img", assets + "bundle/res/img", assets + "download/script"});
    }
    // The check sits in the destructor body because the fault log is a member and still exists
    // there. The animation packs are kept outside the fixture, so they are reset here for the next
    // test.
    ~CardContent() override {
        EXPECT_THAT(faults.messages(), testing::IsEmpty());
        anim::reset();
    }

    // Counts percent signs and nothing else: "%d and %s" gives 2, and an escaped "%%" would give 2
    // as well.
    static int placeholders(const Row& row) {
        return static_cast<int>(std::ranges::count(convertString(row, "description"), '%'));
    }

    // The number is padded to three digits, so role "skill" and id 7 give
    // "skill/behavior_skill007.lua", a path below the download/script search folder.
    static std::string script(const std::string& role, int id) {
        return fmt::format("{0}/behavior_{0}{1:03}.lua", role, id);
    }

    test::GameData data;
    engine::FaultLog faults;
    engine::FileSearch& files = engine::FileSearch::instance();
};

TEST_F(CardContent, EveryTemplateHasAPlaceholderForEachOfItsParameters) {
    for (const char* table : {"behavior_timing", "behavior_target", "behavior_skill"}) {
        for (const auto& [id, row] : masterTable(table)) {
            EXPECT_EQ(placeholders(row), convertInteger(row, "param_num")) << table << ' ' << id;
        }
    }
}

// A card's parameters are shared out between its timing, three targets and three skills. With a
// timing that takes 1, one skill that takes 2 and the rest taking none, wanted is 3: param_0 to
// param_2 must be filled and param_3 must be -1.
TEST_F(CardContent, EveryCardGivesExactlyTheParametersThatItsTextAndScriptsTake) {
    for (const auto& [id, card] : masterTable("behavior")) {
        SCOPED_TRACE(fmt::format("card {}", id));
        int wanted = convertInteger(masterRow("behavior_timing", convertInteger(card, "timing")), "param_num");
        for (const char* role : {"target", "skill"}) {
            for (int pair = 0; pair < 3; ++pair) {
                const int number = convertInteger(card, fmt::format("{}_{}", role, pair));
                const Row& row = masterRow(fmt::format("behavior_{}", role), number);
                ASSERT_FALSE(row.empty());
                // Number 0 needs a row like the others, but no script.
                EXPECT_TRUE(number == 0 || files.exists(script(role, number))) << script(role, number);
                wanted += convertInteger(row, "param_num");
            }
        }
        // The count ends at the first -1, so a value after a gap is not counted. It runs on to 8,
        // past the six that a card can show, so that a card with seven still reaches the check
        // below and fails it.
        int given = 0;
        while (given < 8 && convertInteger(card, fmt::format("param_{}", given)) != -1) ++given;

        EXPECT_EQ(given, wanted);
        EXPECT_LE(given, 6) << "a card's text shows six at most";
        EXPECT_EQ(std::ssize(convertStringList(card, "param_type")), wanted);
        for (int i = 0; i < given; ++i) EXPECT_NE(getCardParamTypeChange(id, i), "");
    }
}

TEST_F(CardContent, TheCardsUseEveryFunctionOfTheBattleAndNoOtherChance) {
    std::string sources;
    for (const auto& [id, card] : masterTable("behavior")) {
        for (const char* role : {"target", "skill"}) {
            for (int pair = 0; pair < 3; ++pair) {
                const int number = convertInteger(card, fmt::format("{}_{}", role, pair));
                // Number 0 has no script to read. A script named by several cards is added several
                // times, which does no harm to a text search.
                if (number != 0) sources += files.read(script(role, number)).value_or("");
            }
        }
    }
    EXPECT_EQ(sources.find("math.random"), std::string::npos);

    auto& lua = engine::ScriptEngine::instance();
    // This list of globals must be taken before the battle registers its functions: one that was
    // there already would be missing from the difference below, and the count would fall short.
    // The table is itself a global by the time the loop runs, so it lists itself too.
    lua.runSource("known = {} for name in pairs(_G) do known[name] = true end");
    Battle::register_func();
    // A known name assigns nil, which leaves the length of the list as it was, so the new names
    // stand without gaps. They come back as one string split at spaces.
    const auto added = lua.runSource(R"(
        local names = {}
        for name in pairs(_G) do names[#names + 1] = not known[name] and name or nil end
        return table.concat(names, " "))");
    ASSERT_TRUE(added);
    std::istringstream names(std::get<std::string>(added.values.at(0)));
    int count = 0;
    for (std::string name; names >> name; ++count) EXPECT_NE(sources.find(name + "("), std::string::npos) << name;
    // Pins the number of functions, so adding or removing one means changing this figure too, and
    // a new one must also be called by some card's script.
    EXPECT_EQ(count, 63);
}

TEST_F(CardContent, EveryCardHasItsPicturesAndItsMotion) {
    ASSERT_TRUE(anim::registerPack("chara000/ota_chara_anim000.ssbp"));
    const auto hero = anim::findPack("ota_chara_anim000");
    for (const auto& [id, card] : masterTable("behavior")) {
        // The motion number is padded to two digits: 7 asks for "chara_anim/cmd07". The motions
        // are looked up in the pack of character 0 alone.
        EXPECT_TRUE(hero->findMotion(fmt::format("chara_anim/cmd{:02}", convertInteger(card, "anime")))) << id;
        for (const char* size : {"m", "mm", "l", "ll"}) {
            EXPECT_TRUE(files.exists(fmt::format("{0:03}/pict_{0:03}_{1}.png", id, size))) << id;
        }
    }
}

TEST_F(CardContent, EveryoneStartsWithCardsToBuildAndToAttackWith) {
    for (const char* table : {"chara", "enemy"}) {
        for (const auto& [id, row] : masterTable(table)) {
            SCOPED_TRACE(fmt::format("{} {}", table, id));
            std::vector<SkillKind> kinds;
            for (const int card : convertIntegerList(row, "behavior")) {
                ASSERT_FALSE(masterRow("behavior", card).empty());
                kinds.push_back(cardSkillKind(card));
            }
            // The computer keeps such a card until it is nearly beaten, and gets no new stock while it holds one.
            if (table == std::string("enemy")) {
                EXPECT_THAT(kinds, testing::Not(testing::Contains(SkillKind::Guard)));
            }
            // Must come before the resize, which would fill a shorter list with default kinds that
            // no card has. The enemy check above covers the whole list, while the check below
            // covers the first five cards, in whatever order they stand.
            ASSERT_GE(kinds.size(), 5u);
            kinds.resize(5);
            EXPECT_THAT(kinds, testing::IsSupersetOf({SkillKind::Attack, SkillKind::BuildUp}));
        }
    }
}

// Which cards are equipped is stored by their place in the list.
TEST_F(CardContent, AnEvolvedFormKeepsItsCardsInPlace) {
    for (const auto& [id, row] : masterTable("chara")) {
        const int next = convertInteger(row, "next");
        if (next == -1) continue;
        // The added commas make whole numbers match: "1,2," begins "1,2,3," but not "1,20,", which
        // the bare "1,2" would also begin.
        EXPECT_THAT(convertString(masterRow("chara", next), "behavior") + ",",
                    testing::StartsWith(convertString(row, "behavior") + ","));
    }
}

}  // namespace
