/*
 * Follows the references that lead from stages to spots, enemy teams, drops, stories and help
 * lines, and expects a row or a file at the end of each. The fixture loads the baked master data
 * and sets search paths for pictures, sounds and stories; expectRows checks ids and expectFile
 * checks names. Stories are checked in both directions, from the rows that start them and from the
 * story table itself. A recorded fault fails the test at its end.
 */
#include <gmock/gmock.h>

#include <set>

#include "System/Format.h"
#include "System/MasterData.h"
#include "core/Fault.h"
#include "core/FileSearch.h"
#include "tests/support/GameData.h"

namespace {

class StageContent : public testing::Test {
protected:
    StageContent() {
        data.loadBakedMaster();
        const std::string download = engine::installedAssetFolder() + "download/";
        files.setSearchPaths({download + "res/img", download + "sound", download + "script/story"});
    }
    ~StageContent() override { EXPECT_THAT(faults.messages(), testing::IsEmpty()); }

    /// Every id in the cell, -1 aside, is a row of `table`.
    static void expectRows(const Row& row, const std::string& column, const char* table) {
        // A cell may hold several ids, and each is checked on its own, so one failure does not
        // hide the next.
        for (int id : convertIntegerList(row, column)) {
            EXPECT_TRUE(id == -1 || !masterRow(table, id).empty()) << column << " of row " << row.id();
        }
    }
    // An empty name passes, because a cell such as a spot's music may be left blank.
    void expectFile(const std::string& name) { EXPECT_TRUE(name.empty() || files.exists(name)) << name; }

    test::GameData data;
    engine::FaultLog faults;
    engine::FileSearch& files = engine::FileSearch::instance();
};

TEST_F(StageContent, StagesAndSpotsNameOnlyWhatExists) {
    for (const auto& [id, stage] : masterTable("stage")) {
        expectRows(stage, "type", "stage_type");
        expectRows(stage, "spot_id", "spot");
        expectRows(stage, "next_open", "stage");
        // Mode 0 in the stage's type means that the stage has a map, and its picture is named
        // after the stage: 12 needs menu_stage_012.png. Other stages name a picture in their own
        // img cell.
        const bool hasMap = convertInteger(masterRow("stage_type", convertInteger(stage, "type")), "mode") == 0;
        expectFile(hasMap ? sret("menu_stage_%03d.png", id) : convertString(stage, "img"));
    }
    for (const auto& [id, spot] : masterTable("spot")) {
        expectRows(spot, "spot_enemy_id", "spot_enemy");
        // Both pictures follow img_id and not the spot's own id, so several spots can share a
        // pair.
        expectFile(sret("menu_spot_%03d.png", convertInteger(spot, "img_id")));
        expectFile(sret("spot_%03d.png", convertInteger(spot, "img_id")));
        expectFile(convertString(spot, "music"));
    }
}

TEST_F(StageContent, EveryEnemyHasAnAttackAndEveryDropAChance) {
    for (const auto& [id, team] : masterTable("spot_enemy")) {
        SCOPED_TRACE(id);
        // One entry in e_fan belongs to each place in the team. With three entries, e_0 to e_2 may
        // hold enemies, while e_3 and e_4 must be -1.
        const std::size_t attacks = convertIntegerList(team, "e_fan").size();
        for (std::size_t member = 0; member < 5; ++member) {
            const std::string column = sret("e_%d", member);
            expectRows(team, column, "enemy");
            EXPECT_TRUE(convertInteger(team, column) == -1 || member < attacks);
        }
        expectRows(team, "type", "ota_type");
        expectRows(team, "clear_type", "clear_type");
        expectRows(team, "e_d", "goods");
        expectRows(team, "e_c", "chara");
        // The two lists are read in parallel, a drop and its chance at the same position, so their
        // lengths must agree. The same holds for characters below.
        EXPECT_EQ(convertIntegerList(team, "e_d").size(), convertIntegerList(team, "e_dp").size());
        EXPECT_EQ(convertIntegerList(team, "e_c").size(), convertIntegerList(team, "e_cp").size());
    }
}

TEST_F(StageContent, EveryStoryOfAStageIsWrittenAndPlayedSomewhere) {
    // The places from which a story can start. A new column that starts stories must be added
    // here, or its stories will be reported as unplayed.
    const std::pair<const char*, const char*> starts[] = {
        {"stage_type", "story"}, {"stage", "story"},      {"stage", "story_after"}, {"spot", "story"},
        {"spot", "story_after"}, {"spot_enemy", "story"}, {"tips", "story_id"},
    };
    std::set<int> played;
    for (const auto& [table, column] : starts) {
        for (const auto& [id, row] : masterTable(table)) played.insert(convertInteger(row, column));
    }
    // -1 stands for no story and would otherwise be looked for as a file.
    played.erase(-1);
    for (int story : played) expectFile(sret("story_%03d.lua", story));
    for (const auto& [id, story] : masterTable("story")) {
        // The other direction: a story row must be started by one of the columns above, unless its
        // stage_mode is -1.
        EXPECT_TRUE(convertInteger(story, "stage_mode") == -1 || played.contains(id)) << id;
    }
}

// The footer's help line names the page by its title: each page of the stage types, and each stage's map, has one.
TEST_F(StageContent, EveryPageOfTheStageTypesHasAHelpLine) {
    std::set<std::string> helped;
    for (const auto& [id, help] : masterTable("help")) {
        // A help row with an empty text doesn't count, as it would show the player a blank line.
        if (!convertString(help, "text").empty()) helped.insert(convertString(help, "key"));
    }
    for (const auto& [id, type] : masterTable("stage_type")) {
        EXPECT_TRUE(helped.contains(convertString(type, "name"))) << convertString(type, "name");
    }
    for (const auto& [id, stage] : masterTable("stage")) {
        // Stages without a map have no page of their own title, so they need no line.
        const bool hasMap = convertInteger(masterRow("stage_type", convertInteger(stage, "type")), "mode") == 0;
        EXPECT_TRUE(!hasMap || helped.contains(convertString(stage, "name"))) << convertString(stage, "name");
    }
}

}  // namespace
