/*
 * Stores the battle histories in the device's key-value store, under keys made of mode, index and
 * field. Saving writes at the index it is given and does not move the history on;
 * `nextUserBattleHistoryDataNowIndex` does that, so until it is called a second save at the
 * current index overwrites the first.
 */
#include "Game/Records/UserBattleHistoryData.h"

#include "System/Format.h"
#include "System/UserDefaultCache.h"

namespace {

// Mode 1, index 4 and "name" give "pvp_mode_1_index_4_name". With another pattern, entries already
// on the device would no longer be found.
std::string fieldKey(int mode, int index, std::string_view field) {
    return sret("pvp_mode_%d_index_%d_%s", mode, index, field);
}

std::string charaKey(int mode, int index, std::size_t member) {
    return sret("pvp_mode_%d_index_%d_chara_id_%d", mode, index, member);
}

std::string nowIndexKey(int mode) {
    return sret("pvp_mode_%d_now_index", mode);
}

// Starts at 0 with each run and is not stored: it shows that some history moved on, not how long
// one is.
int revision = 0;

}  // namespace

void UserBattleHistoryData::save(int index) const {
    UserDefaultCache& store = localStore();
    store.setStringForKey(fieldKey(mode, index, "obj_id"), objectId);
    store.setStringForKey(fieldKey(mode, index, "name"), name);
    store.setStringForKey(fieldKey(mode, index, "comment"), comment);
    store.setIntegerForKey(fieldKey(mode, index, "rank"), rank);
    store.setBoolForKey(fieldKey(mode, index, "win"), win);
    for (std::size_t i = 0; i < charaIds.size(); ++i) store.setIntegerForKey(charaKey(mode, index, i), charaIds[i]);
}

UserBattleHistoryData userBattleHistoryDataLoad(int mode, int index) {
    UserDefaultCache& store = localStore();
    UserBattleHistoryData entry{
        .objectId = store.getStringForKey(fieldKey(mode, index, "obj_id")),
        .name = store.getStringForKey(fieldKey(mode, index, "name")),
        .comment = store.getStringForKey(fieldKey(mode, index, "comment")),
        .rank = store.getIntegerForKey(fieldKey(mode, index, "rank")),
        .mode = mode,
        .win = store.getBoolForKey(fieldKey(mode, index, "win")),
    };
    for (std::size_t i = 0; i < entry.charaIds.size(); ++i) {
        // A member that was not stored reads as `kNoChara`, so it cannot be taken for master id 0.
        entry.charaIds[i] = store.getIntegerForKey(charaKey(mode, index, i), UserBattleHistoryData::kNoChara);
    }
    return entry;
}

int userBattleHistoryDataNowIndex(int mode) {
    return localStore().getIntegerForKey(nowIndexKey(mode));
}

void nextUserBattleHistoryDataNowIndex(int mode) {
    localStore().setIntegerForKey(nowIndexKey(mode), userBattleHistoryDataNowIndex(mode) + 1);
    ++revision;
}

int userBattleHistoryRevision() {
    return revision;
}
