/*
 * Runs the asset baker on small content trees and checks the files, manifest, database and errors
 * that come out. Each test fills the content folder with write() and calls run(), which bakes into
 * an out folder beside it. Running again over the same folders shows what is reused, remade or
 * removed. The CSV cases call the parser directly and need no folder.
 */
#include "tools/bake/Bake.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <filesystem>

#include "tools/bake/Master.h"

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

class BakeTest : public testing::Test {
protected:
    BakeTest() {
        // mkdtemp() writes the unique name over the X characters, so it needs a modifiable string.
        // A fresh folder for each test keeps earlier results from counting as already made.
        std::string folder = fs::temp_directory_path() / "bake-XXXXXX";
        m_folder = mkdtemp(folder.data());
    }
    ~BakeTest() override { fs::remove_all(m_folder); }

    // Nothing here creates the content folders, so bake::writeFile() is relied on to make them.
    void write(const std::string& file, const std::string& text) { bake::writeFile(content(file), text); }
    std::string content(const std::string& file) const { return m_folder + "/content/" + file; }
    std::string out(const std::string& file) const { return m_folder + "/out/" + file; }
    bake::Report run() const { return bake::bakeAll(content(""), out("")); }

    std::string m_folder;
};

TEST(BakeCsv, ReadsQuotesAndLineBreaks) {
    // Covers Windows and Unix line ends, a quoted cell with a comma, doubled quotes and a real
    // line break, a blank line that is skipped, a written \n that becomes a line break, and a last
    // row with an empty cell and no line end.
    const bake::Table table = bake::parseCsv("id,text\r\n0,\"a,\"\"b\"\"\nc\"\n\n1,上\\n下\n2,", "t.csv");
    EXPECT_THAT(table.rows,
                ElementsAre(ElementsAre("0", "a,\"b\"\nc"), ElementsAre("1", "上\n下"), ElementsAre("2", "")));
}

TEST(BakeCsv, ErrorsNameTheLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "t.csv:1: there is no header row"},
        {"id,id\n", "t.csv:1: the column name \"id\""},
        {"id,a\n0,\"x\ny\"\n1\n", "t.csv:4: 1 cells under 2 columns"},
        {"id,a\n0,x\n0,y\n", "t.csv:3: the id 0 is repeated"},
        {"id,a\n0,\"x\n", "t.csv:2: a quoted cell is never closed"},
        {"id,a\n0,\"x\"y\n", "t.csv:2: stray text"},
    };
    for (const auto& [csv, message] : cases) {
        const auto parse = [text = csv] { bake::parseCsv(text, "t.csv"); };
        EXPECT_THAT(parse, testing::ThrowsMessage<bake::Error>(HasSubstr(message)));
    }
}

TEST_F(BakeTest, PlacesFilesAndListsTheDownloads) {
    // The column name is an SQL keyword and the value has leading zeros; the database must accept
    // the one and keep the other as text.
    write("master/spot.csv", "id,order\n0,007\n");
    // bake.bundled() sends the output to the bundle folder, so it must be absent from the download
    // manifest.
    write("layouts/title.lua", R"(bake.bundled() bake.json("Title.csb", { b = 1.0, a = {} }))");
    write("stories/traning_story_001.lua", "-- story");
    write("site/news.html", "<p>");
    ASSERT_THAT(run().errors, IsEmpty());

    // Keys come out sorted, 1.0 loses its fraction and an empty Lua table becomes an empty list.
    EXPECT_EQ(bake::readFile(out("bundle/res/Title.csb")), R"({"a":[],"b":1})");
    EXPECT_TRUE(fs::exists(out("site/news.html")));
    const std::string manifest = bake::readFile(out("download/main.manifest"));
    EXPECT_THAT(manifest, HasSubstr(R"("script/traning_story/traning_story_001.lua":{"sha256":")" +
                                    bake::sha256("-- story") + R"(","size":8})"));
    EXPECT_THAT(manifest, Not(HasSubstr("Title.csb")));

    sqlite3* database = nullptr;
    sqlite3_open(out("download/master.db").c_str(), &database);
    char** cells = nullptr;
    ASSERT_EQ(sqlite3_get_table(database, "SELECT * FROM spot", &cells, nullptr, nullptr, nullptr), SQLITE_OK);
    // sqlite3_get_table() puts the column names first: cells 0 and 1 are the header, 2 is the id
    // and 3 the order.
    EXPECT_STREQ(cells[3], "007");
    sqlite3_free_table(cells);
    sqlite3_close(database);
}

TEST_F(BakeTest, RedoesOnlyWhatChangedAndRemovesWhatIsStale) {
    write("master/word.csv", "id,text\n0,a\n1,b\n");
    write("lib/mark.lua", R"(return "!")");
    // The outputs depend on three things: this recipe, the word table and the required mark
    // module. The steps below change them one at a time.
    write("art/words.lua", R"(for _, row in ipairs(bake.master "word") do
                                bake.text(row.id .. ".txt", row.text .. require "mark")
                              end)");
    ASSERT_THAT(run().errors, IsEmpty());
    const std::string manifest = bake::readFile(out("download/main.manifest"));
    EXPECT_EQ(run().made, 0u);
    EXPECT_EQ(bake::readFile(out("download/main.manifest")), manifest);

    fs::remove(out("download/res/0.txt"));
    // Only the deleted file is made again; the other text and the database are left alone.
    EXPECT_EQ(run().made, 1u);

    write("lib/mark.lua", R"(return "?")");
    // A changed module remakes both texts that used it, but not the database, which does not
    // depend on it.
    EXPECT_EQ(run().made, 2u);
    EXPECT_EQ(bake::readFile(out("download/res/1.txt")), "b?");

    write("master/word.csv", "id,text\n0,a\n");
    // The text for row 0 has the same content as before and does not count as made, while the text
    // for the dropped row is deleted.
    EXPECT_EQ(run().made, 1u) << "only master.db";
    EXPECT_FALSE(fs::exists(out("download/res/1.txt")));
    EXPECT_THAT(bake::readFile(out("download/main.manifest")), Not(HasSubstr("1.txt")));

    write("art/words.lua", "broken(");
    EXPECT_THAT(run().errors, Not(IsEmpty()));
    EXPECT_TRUE(fs::exists(out("download/res/0.txt"))) << "a broken recipe keeps what it made";
}

TEST_F(BakeTest, MistakesInRecipesNameTheirLineOnEveryRun) {
    // Makes a picture that the cases below clash with or refer to.
    write("art/other.lua", R"(bake.text("taken.png", ""))");
    // The recipes need the real ui module, so the tests must run from the directory that holds
    // content/lib.
    fs::create_directory_symlink(fs::absolute("content/lib"), content("lib"));
    const std::pair<const char*, const char*> cases[] = {
        {R"(bake.text("taken.png", "x"))", "taken.png is also made by art/other.lua:1"},
        {R"(bake.text("../x", ""))", "not a name inside the asset folders"},
        {R"(bake.json("x.json", { a = { 0 / 0 } }))", "not finite (at /a/1)"},
        {R"(bake.picture("x.png", 8, 8, "<rect"))", "x.png: "},
        {R"(ui.sprite { "icon", colour = "#ffffff" })", "icon: a Sprite has no property \"colour\""},
        {R"(ui.layout("X.csb", ui.screen {}, { start = ui.fade_in "board" }))", "\"board\", which names no node"},
        {R"(ui.layout("X.csb", ui.sprite { picture = "none.png" }))", "nothing makes none.png"},
        {R"(bake.bundled() ui.layout("X.csb", ui.sprite { picture = "taken.png" }))", "ships with the game, but"},
    };
    for (const auto& [code, message] : cases) {
        write("layouts/x.lua", std::string("local ui = require 'ui'\n") + code);
        // The second run finds nothing changed but must still report the mistake; a failed recipe
        // may not be taken for finished work.
        for (int pass = 0; pass < 2; ++pass) {
            EXPECT_THAT(run().errors, ElementsAre(AllOf(testing::StartsWith("layouts/x.lua:2: "), HasSubstr(message))));
        }
    }
}

}  // namespace
