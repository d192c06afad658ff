/*
 * Loads small SQL tables as master data and reads them through the row and convert functions. The
 * cases cover odd cell contents, missing rows and columns, reloading, unusual table names and
 * files that cannot be read. A FaultLog shows which of the misses are reported and which pass in
 * silence.
 */
#include "System/MasterData.h"

#include <gmock/gmock.h>

#include "core/Disk.h"
#include "core/Fault.h"
#include "tests/support/GameData.h"

using test::GameData;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The rows are awkward on purpose: a repeated id, a leading space, an empty list item, a NULL and
// a number with text behind it.
constexpr const char* kGoods = R"(
    CREATE TABLE goods(id, name, rate, cards);
    INSERT INTO goods VALUES (0, 'うちわ', ' 1.5', '3,,4'), (0, '二つ目', 0, ''), (1, NULL, '12個', '');)";

TEST(MasterData, ReadsCellsAndKeepsTheFirstRowOfAnId) {
    GameData data(kGoods);
    const Row& fan = masterRow("goods", 0);
    // Three rows go in, but the two with id 0 count as one.
    EXPECT_EQ(masterCount("goods"), 2);
    EXPECT_EQ(convertString(fan, "name"), "うちわ");
    EXPECT_EQ(convertFloat(fan, "rate"), 1.5f);
    EXPECT_THAT(convertIntegerList(fan, "cards"), ElementsAre(3, 4));
    EXPECT_EQ(convertString(masterRow("goods", 1), "name"), "");
    EXPECT_EQ(convertInteger(masterRow("goods", 1), "rate"), 12);
}

TEST(MasterData, AMissingRowIsQuietlyEmptyButAMissingColumnIsAFault) {
    GameData data(kGoods);
    engine::FaultLog faults;
    // A row that is not there reads as zero without a fault, because callers may ask for ids that
    // do not exist. A wrong column name in a row that exists is reported with its table.
    EXPECT_EQ(convertInteger(masterRow("goods", 9999), "rate"), 0);
    EXPECT_TRUE(masterRow("nothing", 0).empty());
    EXPECT_EQ(masterCount("goods"), 2);
    EXPECT_EQ(masterCount("nothing"), 0);
    EXPECT_THAT(faults.messages(), IsEmpty());

    EXPECT_EQ(convertString(masterRow("goods", 0), "price"), "");
    EXPECT_TRUE(faults.mentions("\"goods\" has no column \"price\""));
}

TEST(MasterData, LoadingAgainReplacesTheRows) {
    GameData data(kGoods);
    data.changeMaster("UPDATE goods SET name = '扇子'; DELETE FROM goods WHERE id = 1;");
    EXPECT_EQ(convertString(masterRow("goods", 0), "name"), "扇子");
    EXPECT_EQ(masterCount("goods"), 1);
}

TEST(MasterData, ATableNameIsOnlyEverAName) {
    GameData data(R"(CREATE TABLE "order"(name); INSERT INTO "order" VALUES ('no id');
                     CREATE TABLE "a""; DROP TABLE 'b"(id); INSERT INTO "a""; DROP TABLE 'b" VALUES (4);)");
    // A table without an id column files its row under -1.
    EXPECT_EQ(convertString(masterRow("order", -1), "name"), "no id");
    // The quote, the semicolon and the SQL words all belong to the name, so the loader has to
    // quote it for the lookup to find id 4.
    EXPECT_EQ(masterRow("a\"; DROP TABLE 'b", 4).id(), 4);
}

TEST(MasterData, ADatabaseThatCannotBeReadChangesNothing) {
    GameData data(kGoods);
    const std::string whole = *engine::readFile(data.folder() / "master.db");
    engine::writeFile(data.folder() / "garbage.db", std::string(8192, 'x'));
    engine::writeFile(data.folder() / "empty.db", "");
    engine::writeFile(data.folder() / "cut.db", whole.substr(0, whole.size() / 2));

    // Each failed load must leave the rows of the earlier one in place, so the count stays 2.
    for (const char* name : {"absent.db", "garbage.db", "empty.db", "cut.db"}) {
        EXPECT_FALSE(MasterData::getInstance()->load(name)) << name;
        EXPECT_EQ(masterCount("goods"), 2) << name;
    }
    // Trying to open a missing file must not create it.
    EXPECT_FALSE(engine::isFile(data.folder() / "absent.db"));
}

}  // namespace
