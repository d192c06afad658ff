/*
 * Works out a character's attack and HP from its levels and the master data, and keeps its
 * training state in the device's store. That state is reached by keys containing the object id, so
 * two copies of a record with the same id read and write the same values. Events are started by
 * `addEvent`, listed while their due turn lies ahead, and ended by being cleared or failed. The
 * rest count has keys without an id, so all characters share it.
 */
#include "Game/Records/UserCharaData.h"

#include <algorithm>

#include "Game/Records/CharaStats.h"
#include "System/Format.h"
#include "System/MasterData.h"
#include "System/TimeUtils.h"
#include "System/UserDefaultCache.h"
#include "master/Cells.h"

namespace {

constexpr int kSecondsPerMinute = 60;
// In the order of `s_param_name`, whose index is also used here. Another order would make an index
// read the value stored for a different parameter.
constexpr std::array kParamKeys{"power", "intel", "physical", "appearance", "delusion"};
constexpr const char* kRestCountKey = "chara_rest";
constexpr const char* kRestTimeKey = "chara_rest_time";

bool isIndex(int index, int count) {
    return index >= 0 && index < count;
}

std::string key(const UserCharaData& chara, std::string_view name) {
    return sret("chara_%s_%s", chara.objectId, name);
}

std::string key(const UserCharaData& chara, std::string_view name, int index) {
    return sret("chara_%s_%s_%d", chara.objectId, name, index);
}

std::string eventParamKey(const UserCharaData& chara, int eventId, int index) {
    return sret("chara_%s_event_%d_param_%d", chara.objectId, eventId, index);
}

int sumOfGains(const std::vector<int>& abilityLevels, int (*gain)(int row, int level)) {
    int sum = 0;
    for (int row = 0; row < std::ssize(abilityLevels); ++row) {
        // A row at level 0 has no gain, and the gain function is not asked about it.
        if (abilityLevels[row] > 0) sum += gain(row, abilityLevels[row]);
    }
    return sum;
}

}  // namespace

// One level for each row of "traning_lvup", all 0. Merging an answer fills this list without
// resizing it, so its size has to be right from the start.
UserCharaData::UserCharaData() : abilityLevels(masterCount("traning_lvup")) {}

std::string UserCharaData::getCardString() const {
    return master::joinIntegers(cardIds);
}

int UserCharaData::getTraningLv(int index) const {
    return isIndex(index, kTraningCount) ? traningLevels[index] : 0;
}

void UserCharaData::setTraningLv(int index, int value) {
    if (isIndex(index, kTraningCount)) traningLevels[index] = value;
}

int UserCharaData::getAtk() const {
    return charaAtk(masterId, level) + getPureAtk();
}

int UserCharaData::getHp() const {
    return charaHp(masterId, level) + getPureHp();
}

// The part that comes from training alone, to which `getAtk` adds the growth curve's.
int UserCharaData::getPureAtk() const {
    return sumOfGains(abilityLevels, charaTlvAtk);
}

int UserCharaData::getPureHp() const {
    return sumOfGains(abilityLevels, charaTlvHp);
}

int UserCharaData::getParam(int index) const {
    return isIndex(index, kParamCount) ? localStore().getIntegerForKey(key(*this, kParamKeys[index])) : 0;
}

void UserCharaData::setParam(int index, int value) {
    if (isIndex(index, kParamCount)) localStore().setIntegerForKey(key(*this, kParamKeys[index]), value);
}

int UserCharaData::getTraningTurn() const {
    return localStore().getIntegerForKey(key(*this, "tturn"));
}

void UserCharaData::setTraningTurn(int turn) {
    localStore().setIntegerForKey(key(*this, "tturn"), std::max(turn, 0));
}

int UserCharaData::getTraningEnergy() const {
    // A character with nothing stored has full energy. The limit is applied on reading too, so a
    // larger stored value does not get through.
    return std::min(localStore().getIntegerForKey(key(*this, "traning_energy"), kMaxTraningEnergy), kMaxTraningEnergy);
}

void UserCharaData::setTraningEnergy(int energy) {
    localStore().setIntegerForKey(key(*this, "traning_energy"), std::min(energy, kMaxTraningEnergy));
}

int UserCharaData::getKegaKind() const {
    return localStore().getIntegerForKey(key(*this, "kega"), kNoKega);
}

void UserCharaData::setKegaKind(int kind) {
    localStore().setIntegerForKey(key(*this, "kega"), kind);
    // The recovery is counted from this moment. Healing can leave the time as it is, because
    // `getKegaTime` does not read it without an injury.
    if (kind != kNoKega) localStore().setIntegerForKey(key(*this, "kega_time"), currentTime());
}

int UserCharaData::getKegaTime() const {
    const int kind = getKegaKind();
    if (kind == kNoKega) return 0;
    const int now = currentTime();
    const int injuredAt = localStore().getIntegerForKey(key(*this, "kega_time"), now);
    // Seconds left: injured at 1000, now 1090, and a constant of 30 minutes give 1000 - 1090 +
    // 1800 = 1710. The result falls to 0 and below once the time is over, while the injury stays
    // until `setKegaKind` changes it.
    return injuredAt - now + kSecondsPerMinute * gameConstant(sret("kega_time_%d", kind));
}

int UserCharaData::getKegaPrecent(int slot) const {
    return localStore().getIntegerForKey(key(*this, "kega_percent", slot));
}

void UserCharaData::setKegaPrecent(int slot, int percent) {
    localStore().setIntegerForKey(key(*this, "kega_percent", slot), percent);
}

bool UserCharaData::getSpecial(int index) const {
    return localStore().getBoolForKey(key(*this, "special", index));
}

void UserCharaData::setSpecial(int index, bool on) {
    localStore().setBoolForKey(key(*this, "special", index), on);
}

bool UserCharaData::getCardEquip(int index) const {
    // Until a choice is stored, the first `kEquippedCards` cards count as equipped.
    return localStore().getBoolForKey(sret("card_%s_%d", objectId, index), index < kEquippedCards);
}

void UserCharaData::setCardEquip(int index, bool on) {
    localStore().setBoolForKey(sret("card_%s_%d", objectId, index), on);
}

bool UserCharaData::getEventHistory(int eventId) const {
    return localStore().getBoolForKey(sret("chara_event_history_%s_%d", objectId, eventId));
}

void UserCharaData::setEventHistory(int eventId, bool seen) {
    localStore().setBoolForKey(sret("chara_event_history_%s_%d", objectId, eventId), seen);
}

bool UserCharaData::getEventClearHistory(int eventId) const {
    return localStore().getBoolForKey(sret("chara_event_clear_history_%s_%d", objectId, eventId));
}

void UserCharaData::setEventClearHistory(int eventId, bool cleared) {
    localStore().setBoolForKey(sret("chara_event_clear_history_%s_%d", objectId, eventId), cleared);
}

int UserCharaData::getEvent(int eventId) const {
    return localStore().getIntegerForKey(key(*this, "event", eventId), kEventNotRunning);
}

int UserCharaData::getEventParam(int eventId, int index) const {
    return localStore().getIntegerForKey(eventParamKey(*this, eventId, index));
}

void UserCharaData::addEvent(int eventId) {
    const int turns = convertInteger(masterRow("traning_event", eventId), "turn");
    // An event of 5 turns started at turn 12 is due at 17, and is listed up to turn 16.
    const int due = turns == kEventNoDeadline ? kEventNoDeadline : getTraningTurn() + turns;
    localStore().setIntegerForKey(key(*this, "event", eventId), due);
    // The parameters are copied as they stand, so that training during the event does not move its
    // goal: the event's text adds its amount to these values.
    for (int i = 0; i < kParamCount; ++i) localStore().setIntegerForKey(eventParamKey(*this, eventId, i), getParam(i));
    setEventHistory(eventId, true);
}

void UserCharaData::setEventClear(int eventId) {
    localStore().setIntegerForKey(key(*this, "event", eventId), kEventNotRunning);
    setEventClearHistory(eventId, true);
}

// Ends the event as `setEventClear` does, but leaves the clear history alone.
void UserCharaData::setEventFailed(int eventId) {
    localStore().setIntegerForKey(key(*this, "event", eventId), kEventNotRunning);
}

std::vector<int> UserCharaData::getEventList() const {
    const int turn = getTraningTurn();
    std::vector<int> running;
    for (const auto& [eventId, event] : masterTable("traning_event")) {
        const int due = getEvent(eventId);
        // `kEventNoDeadline` is a mark and not a turn, so it is tested on its own. An event whose
        // turn has come drops out of the list, though its stored value stays until it is cleared,
        // failed or reset.
        if (due == kEventNoDeadline || due > turn) running.push_back(eventId);
    }
    return running;
}

void UserCharaData::evoInit() {
    for (const auto& [eventId, event] : masterTable("traning_event")) {
        // Events without this mark keep their state and both histories.
        if (convertInteger(event, "evo_reset") != 1) continue;
        localStore().setIntegerForKey(key(*this, "event", eventId), kEventNotRunning);
        setEventHistory(eventId, false);
        setEventClearHistory(eventId, false);
    }
}

std::vector<int> UserCharaData::getOutList() const {
    return master::splitIntegers(localStore().getStringForKey(key(*this, "out")), ",");
}

void UserCharaData::setOutList(const std::vector<int>& outIds) {
    localStore().setStringForKey(key(*this, "out"), master::joinIntegers(outIds));
}

int UserCharaData::getRestCount() {
    const int now = currentTime();
    const int full = gameConstant("rest_count");
    const int minutes = (now - localStore().getIntegerForKey(kRestTimeKey, now)) / kSecondsPerMinute;
    // Counts whole periods: 95 minutes at 30 each give 3. The floor of 1 prevents a division by
    // zero.
    const int gained = minutes / std::max(gameConstant("rest_time"), 1);

    int count = localStore().getIntegerForKey(kRestCountKey, full);
    // Asking for the count also stores the gain and restarts the clock, or the next call would add
    // the same rests again. With 2 left, 3 gained and a full count of 4, the result is 4.
    if (gained > 0) {
        count = std::min(count + gained, full);
        localStore().setIntegerForKey(kRestCountKey, count);
        localStore().setIntegerForKey(kRestTimeKey, now);
    }
    return count;
}

int UserCharaData::getRestTime() {
    const int now = currentTime();
    // Seconds until the next rest: a clock started at 2000, now 2600, and 30 minutes for each give
    // 1200. `getRestCount` should be called first, as it restarts the clock after a full period;
    // otherwise the result can be negative.
    return localStore().getIntegerForKey(kRestTimeKey, now) - now + kSecondsPerMinute * gameConstant("rest_time");
}

void UserCharaData::minusRestCount() {
    localStore().setIntegerForKey(kRestTimeKey, currentTime());
    localStore().setIntegerForKey(kRestCountKey, getRestCount() - 1);
}

bool getCharaHistory(int masterId) {
    return localStore().getBoolForKey(sret("chara_history_%d", masterId));
}

// Kept by master id and not by object id, so the mark outlasts the single character that set it.
void enableCharaHistory(int masterId) {
    localStore().setBoolForKey(sret("chara_history_%d", masterId), true);
}
