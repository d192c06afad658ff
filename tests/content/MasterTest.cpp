// What holds the master data together, whatever the table.
#include <gmock/gmock.h>

#include <filesystem>

#include "System/Format.h"
#include "System/MasterData.h"
#include "System/Reward.h"
#include "System/TimeUtils.h"
#include "core/Disk.h"
#include "core/FileSearch.h"
#include "core/Utf8.h"
#include "engine/text/Font.h"
#include "tests/support/GameTest.h"

namespace {

using MasterContent = LoggedInTest;

// Goes down into subfolders and leaves out the folders themselves. The order is whatever the file
// system gives, so callers must not rely on it.
std::vector<std::filesystem::path> filesIn(const std::string& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    return files;
}

/// Calls `check` with each id that a column names, -1 aside.
void forEachId(const char* table, const char* column, const std::function<void(int)>& check) {
    // An empty or misnamed table would otherwise pass without a single check. The assertion leaves
    // this helper but not the test that called it, so the remaining columns are still checked.
    ASSERT_GT(masterCount(table), 0) << table;
    for (const auto& [id, row] : masterTable(table)) {
        SCOPED_TRACE(testing::Message() << table << " row " << id << ", " << column);
        // A cell may hold one id or a list: with 3, 5 and -1, check is called for 3 and for 5.
        for (const int named : convertIntegerList(row, column)) {
            if (named != -1) check(named);
        }
    }
}

// The name is looked up through the search paths, so it is given without its folder.
void expectFile(const std::string& file) {
    EXPECT_TRUE(engine::FileSearch::instance().exists(file)) << file;
}

}  // namespace

TEST_F(MasterContent, EveryIdNamesARow) {
    // Each line reads table, column, and the table whose rows the ids must name. A new column of
    // ids is covered once it has a line here.
    const std::array<const char*, 3> references[] = {
        {"chara", "type", "ota_type"},
        {"chara", "behavior", "behavior"},
        {"chara", "traning_menu", "traning"},
        {"chara", "next", "chara"},
        {"chara", "evolution", "goods"},
        {"enemy", "chara", "chara"},
        {"enemy", "behavior", "behavior"},
        {"comment", "chara", "ota_type"},
        {"gacha", "type", "gacha_type"},
        {"goods_shop", "goods_id", "goods"},
        {"present_box", "present_user_list_id", "present_user_list"},
        {"traning_event", "type", "traning_event_type"},
        {"traning_event", "traning_after", "traning"},
        {"traning_event", "event_clear_list", "traning_event"},
        {"traning_event", "e_d", "goods"},
        {"traning_event", "e_d_2", "goods"},
        {"traning_event", "e_d_3", "goods"},
        {"traning_out", "spot_id", "spot"},
        {"traning_out", "spot_enemy_id", "spot_enemy"},
        {"traning_out", "event_list", "traning_event"},
        {"traning_out", "e_d", "goods"},
    };
    for (const auto& [table, column, target] : references) {
        forEachId(table, column, [target](int id) { EXPECT_FALSE(masterRow(target, id).empty()) << id; });
    }
}

TEST_F(MasterContent, EveryPictureStoryAndPageThatARowNamesExists) {
    for (const char* table : {"goods", "chara"}) {
        // Reading the id column hands each row its own number: goods 7 needs goods_007.png and
        // goods_007_l.png.
        forEachId(table, "id", [&](int id) {
            expectFile(sret("%s_%03d.png", table, id));
            expectFile(sret("%s_%03d_l.png", table, id));
        });
    }
    forEachId("enemy", "id", [&](int id) { expectFile(sret("enemy_icon_%03d.png", id)); });
    forEachId("gacha_type", "id", [&](int id) { expectFile(sret("banner_%d.png", id)); });
    for (const char* column : {"story", "story_result_ok", "story_result_ng"}) {
        forEachId("traning_event", column, [&](int id) { expectFile(sret("traning_story_%03d.lua", id)); });
    }
    for (const auto& [id, row] : masterTable("home_banner")) expectFile(convertString(row, "banner"));
    for (const char* table : {"day_login_bonus", "mix_login_bonus", "movie_incentive", "present_box"}) {
        for (const auto& [id, row] : masterTable(table)) expectFile(Reward::fromRow(row).icon());
    }
    for (const auto& [id, row] : masterTable("gacha_type")) {
        // The url is set straight between folder and extension, so it must begin with a slash and
        // carry no ".html". This path is relative to the working folder and does not go through
        // the file search.
        EXPECT_TRUE(std::filesystem::exists("content/site" + convertString(row, "url") + ".html")) << id;
    }
}

TEST_F(MasterContent, TablesHaveNoGapsAndNothingExpires) {
    for (const std::filesystem::path& file : filesIn("content/master")) {
        // The file's name without its extension is the table's name, so a table added to the
        // folder is tested without a change here.
        const std::string table = file.stem();
        const Table& rows = masterTable(table);
        ASSERT_FALSE(rows.empty()) << table;
        // Only these two are never walked by index.
        if (table != "traning" && table != "spot_enemy") {
            // Ids are distinct and sorted, so the first, the last and the count are enough to
            // prove that there is no gap. Ids 0, 1 and 3 end at 3 while the count less one is 2,
            // and the test fails.
            EXPECT_EQ(std::pair(rows.begin()->first, rows.rbegin()->first), std::pair(0, masterCount(table) - 1))
                << table;
        }
        for (const auto& [id, row] : rows) {
            for (const char* column : {"end_day_time", "end_time"}) {
                // Tables differ in which of these columns they have, if either; a row is held only
                // to those that it has.
                if (!row.has(column)) continue;
                EXPECT_GE(changeDateTime(convertString(row, column)), changeDateTime("2037/01/01 0:00:00"))
                    << table << id;
            }
        }
    }
}

TEST_F(MasterContent, RankBattlesStayOpenOverMidnight) {
    // The two moments are the last second of one day and the first of the next, so opening hours
    // that end or begin at midnight must leave no second closed between them. A failure prints -1
    // or 0 to tell which side was shut.
    const std::int64_t midnight = changeDateTime("2027/02/01 0:00:00");
    for (const std::int64_t now : {midnight - 1, midnight}) {
        session.setClock(now);
        EXPECT_TRUE(isInOpeningHours(masterRow("pvp_rank_rule", 0))) << now - midnight;
    }
}

TEST_F(MasterContent, EveryEventHasAParameterForEachPlaceholder) {
    for (const auto& [id, event] : masterTable("traning_event")) {
        // Counts up to the first -1, ten at most. With param_0 and param_1 filled and param_2 at
        // -1 it is 2, so the description of the event's type needs two percent signs and
        // param_type two entries.
        int parameters = 0;
        while (parameters < 10 && convertInteger(event, sret("param_%d", parameters)) != -1) ++parameters;
        const Row& type = masterRow("traning_event_type", convertInteger(event, "type"));
        EXPECT_EQ(std::ranges::count(convertString(type, "description"), '%'), parameters) << id;
        EXPECT_EQ(std::ssize(convertStringList(event, "param_type")), parameters) << id;
    }
}

TEST_F(MasterContent, TheFontHasEveryLetterOfTheTablesStoriesPagesAndCode) {
    // These are the characters that the font need not have: all beyond the basic plane, the
    // variation selector and the joiner that bind emoji together, and a range of symbols. The star
    // lies inside that range but is taken out again, so the font must have it.
    const auto isEmoji = [](char32_t letter) {
        return letter > 0xffff || letter == 0xfe0f || letter == 0x200d ||
               (letter >= 0x231a && letter <= 0x2bff && letter != U'★');
    };
    const std::shared_ptr<engine::Font> font = engine::Font::load("keifont.ttf");
    for (const char* folder : {"content/master", "content/stories", "content/site", "Classes", "server"}) {
        for (const std::filesystem::path& file : filesIn(folder)) {
            // Starts as the whole text and loses each letter that is accounted for. What is left
            // is what the font lacks, and comparing it with an empty string makes a failure print
            // those very letters. Plain ASCII is passed without asking the font.
            std::u32string lacking = engine::utf8::decode(*engine::readFile(file));
            std::erase_if(lacking,
                          [&](char32_t letter) { return letter < 0x80 || isEmoji(letter) || font->hasLetter(letter); });
            EXPECT_EQ(engine::utf8::encode(lacking), "") << file;
        }
    }
}
