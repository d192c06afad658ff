/*
 * Gives a test fresh copies of what the whole process shares, such as the file search, store,
 * clock and seed, and resets services, store and clock at the end. Two GameData objects alive at
 * once would therefore disturb each other. Master data is written to a file in the temporary
 * folder and then loaded from there by name.
 */
#include "tests/support/GameData.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "System/MasterData.h"
#include "System/SystemServices.h"
#include "core/Clock.h"
#include "core/Disk.h"
#include "core/FileSearch.h"
#include "core/Store.h"

namespace test {
namespace {

constexpr const char* kMasterFile = "master.db";

void writeDatabase(const std::string& path, const std::string& sql) {
    sqlite3* database = nullptr;
    // Opens the file if it exists, so later SQL adds to the tables already there.
    sqlite3_open(path.c_str(), &database);
    const int result = sqlite3_exec(database, ("PRAGMA synchronous=OFF;" + sql).c_str(), nullptr, nullptr, nullptr);
    // The message belongs to the connection, so it is read before closing.
    EXPECT_EQ(result, SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

}  // namespace

GameData::GameData(const std::string& masterSql) {
    engine::FileSearch::instance().open(engine::installedAssetFolder() + "bundle/", m_folder.path());
    engine::Store::instance().close();
    engine::setClock(kStartTime);
    engine::setSeedSource(1);
    resetSystemServices();
    if (!masterSql.empty()) changeMaster(masterSql);
}

GameData::~GameData() {
    resetSystemServices();
    engine::Store::instance().close();
    engine::useSystemClock();
}

void GameData::loadBakedMaster() {
    const auto bytes = engine::readFile(engine::installedAssetFolder() + "download/" + kMasterFile);
    // A failed ASSERT leaves this function, not the test that called it.
    ASSERT_TRUE(bytes) << "the assets are not baked";
    engine::writeFile(m_folder / kMasterFile, *bytes);
    EXPECT_TRUE(MasterData::getInstance()->load(kMasterFile));
}

void GameData::changeMaster(const std::string& sql) {
    writeDatabase(m_folder / kMasterFile, sql);
    EXPECT_TRUE(MasterData::getInstance()->load(kMasterFile));
}

}  // namespace test
