// One opponent in the history of battles against other players. Each kind of battle has a history of its own,
// kept on the device.
#pragma once

#include <array>
#include <string>

#include "Game/Records/UserFriendData.h"

struct UserBattleHistoryData {
    static constexpr int kNoChara = -1;

    std::string objectId;
    std::string name;
    std::string comment;
    int rank = 0;
    /// The kind of battle.
    int mode = 0;
    std::array<int, 5> charaIds{kNoChara, kNoChara, kNoChara, kNoChara, kNoChara};
    bool win = false;

    UserFriendData getFriendData() const { return {objectId, name, comment, rank}; }
    void save(int index) const;
};

UserBattleHistoryData userBattleHistoryDataLoad(int mode, int index);

/// The next free index of a history. It only grows.
int userBattleHistoryDataNowIndex(int mode);
void nextUserBattleHistoryDataNowIndex(int mode);
/// Grows with every history's index, so that a screen can follow them without reading the store.
int userBattleHistoryRevision();
