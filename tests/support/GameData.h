// A player's folder, an empty store and a small master database, for tests of rules that need no screen:
//
//     GameData data("CREATE TABLE chara(id, rare); INSERT INTO chara VALUES (0, 3);");
#pragma once

#include <string>

#include "tests/support/TempFolder.h"

namespace test {

class GameData {
public:
    /// With no SQL no master data is loaded. The clock stands at kStartTime.
    explicit GameData(const std::string& masterSql = {});
    ~GameData();
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    /// 2030/01/01 00:00:00 UTC
    static constexpr int kStartTime = 1893456000;

    /// Loads the game's own master database, as baked.
    void loadBakedMaster();
    /// Runs more SQL on the master database and loads it again.
    void changeMaster(const std::string& sql);

    /// The writable path.
    const TempFolder& folder() const { return m_folder; }

private:
    TempFolder m_folder;
};

}  // namespace test
