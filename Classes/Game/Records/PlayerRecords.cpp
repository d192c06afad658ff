/*
 * Turns the server's answers into the records that the game reads, and keeps the decks and the
 * unreported battle losses on the device. An answer goes through `dataSync`, which hands its
 * sections to merging functions that check types and ranges. A list section that is no array
 * leaves its records as they were, while an array replaces them whole. The loss count in memory is
 * the server's figure plus the losses kept on the device, so the functions that change one side
 * adjust the other. Characters are merged together with the decks, whose slots refer to them by
 * object id.
 */
#include <algorithm>
#include <climits>

#include "Game/Records/PlayerRecords.h"
#include "System/EngineNames.h"
#include "System/Log.h"
#include "System/MasterData.h"
#include "System/TimeUtils.h"
#include "System/UserDefaultCache.h"
#include "core/Fault.h"
#include "core/Json.h"
#include "master/Cells.h"

namespace {

constexpr const char* kUnreportedPvpLoses = "pvp_lose_unreported";

int unreportedPvpLoses() {
    return localStore().getIntegerForKey(kUnreportedPvpLoses, 0);
}

/// The rank, wins and losses that a reported win set, and how many of the losses kept on the device it carried, as
/// long as no answer has shown whether the server took it.
constexpr const char* kPvpReport = "pvp_report";

/// An answer whose record is the one that the report set shows that the server has the losses that it carried,
/// even if the report's own answer was lost.
void settlePvpReport(const UserData& user) {
    const std::vector<int> report = master::splitIntegers(localStore().getStringForKey(kPvpReport), ",");
    // Anything but four numbers counts as no report, which also keeps the indexing below in range.
    if (report.size() != 4 || report[0] != user.userRank || report[1] != user.userRankWinCount ||
        report[2] != user.userRankLoseCount) {
        return;
    }
    // Losses that came after the report stay: with 3 kept and 2 carried, 1 remains. The floor of 0
    // covers losses taken back since.
    localStore().setIntegerForKey(kUnreportedPvpLoses, std::max(unreportedPvpLoses() - report[3], 0));
    localStore().setStringForKey(kPvpReport, "");
}

/// The server's own limits. A number beyond them comes from a damaged answer, and would overflow what is worked out
/// from it.
constexpr int kMostBalance = 999'999'999;
constexpr int kMostLevel = 255;
// Lies below the ids from 0 up, so that a player with this value is still offered row 0.
constexpr int kNoPresent = -1;

/// These leave the field alone, and answer false, when the member is absent, of another type or out of its range.
bool read(const Json& member, int& field, int min, int max) {
    const std::optional<int> number = member.toInt();
    if (!number || *number < min || *number > max) return false;
    field = *number;
    return true;
}

bool read(const Json& member, std::string& field) {
    field = member.asString(field);
    return member.isString();
}

std::vector<int> numbersOf(const Json& commaList) {
    return master::splitIntegers(commaList.asString(), ",");
}

/// The list of levels keeps its size.
void readLevels(const Json& commaList, auto& levels) {
    const std::vector<int> numbers = numbersOf(commaList);
    // A list longer than the target is cut, as copying on would write past its end. A shorter one
    // leaves the last levels as they are.
    std::copy_n(numbers.begin(), std::min(numbers.size(), levels.size()), levels.begin());
}

void mergeUser(const Json& json, UserData& user) {
    if (read(json["userName"], user.loginId)) localStore().setStringForKey("save_user_id", user.loginId);
    read(json["objectId"], user.objectId);
    read(json["userOS"], user.userOS);
    read(json["userLevel"], user.userLevel, 1, kMostLevel);
    read(json["userPoint"], user.userPoint, 0, kMostBalance);
    read(json["userFreePoint"], user.userFreePoint, 0, kMostBalance);
    read(json["userCoin"], user.userCoin, 0, kMostBalance);
    read(json["userExp"], user.userExp, 0, kMostBalance);
    read(json["userEnergy"], user.userEnergy, 0, kMostBalance);
    read(json["userEnergyTime"], user.userEnergyTime, 0, INT_MAX);
    read(json["userFreeName"], user.userFreeName);
    read(json["userRank"], user.userRank, 0, INT_MAX);
    read(json["userRankWinCount"], user.userRankWinCount, 0, kMostBalance);
    if (read(json["userRankLoseCount"], user.userRankLoseCount, 0, kMostBalance)) {
        // The report has to be settled against the server's bare count, before the kept losses are
        // added. With 7 from the server, 2 kept, and a matching report that carried both, nothing
        // is left to add and the total is 7; without such a report it is 9. An answer that lacks
        // the count skips both steps, as the field already includes the kept losses.
        settlePvpReport(user);
        user.userRankLoseCount += unreportedPvpLoses();
    }
    read(json["userComment"], user.userComment);
    read(json["userPresentId"], user.userPresentId, kNoPresent, INT_MAX);
}

UserStageData readStage(const Json& json) {
    UserStageData stage;
    read(json["objectId"], stage.objectId);
    read(json["stage"], stage.stage, 0, INT_MAX);
    read(json["spot"], stage.spot, 0, INT_MAX);
    read(json["enemy"], stage.enemy, 0, INT_MAX);
    return stage;
}

UserGoodsData readGoods(const Json& json) {
    UserGoodsData goods;
    read(json["objectId"], goods.objectId);
    read(json["ct"], goods.createTime, 0, INT_MAX);
    // Goods read from an answer are marked as once owned, which is what `isNewGoods` looks up.
    if (read(json["mid"], goods.masterId, 0, INT_MAX)) enableGoodsHistory(goods.masterId);
    return goods;
}

UserCharaData readChara(const Json& json) {
    UserCharaData chara;
    read(json["objectId"], chara.objectId);
    read(json["lv"], chara.level, 1, kMostLevel);
    read(json["ct"], chara.createTime, 0, INT_MAX);
    if (read(json["mid"], chara.masterId, 0, INT_MAX)) enableCharaHistory(chara.masterId);
    chara.cardIds = numbersOf(json["card"]);
    readLevels(json["tlv"], chara.abilityLevels);
    readLevels(json["tr_lv"], chara.traningLevels);
    return chara;
}

template <class Record>
void refill(std::map<std::string, Record>& records, const Json& section, Record (*readRecord)(const Json&)) {
    // A missing section keeps the old records, while an empty array clears them. Of two elements
    // with the same object id, the later one stays.
    if (!section.isArray()) return;
    records.clear();
    for (const Json& element : section.elements()) {
        if (!element.isObject()) continue;
        const Record record = readRecord(element);
        records[record.objectId] = record;
    }
}

template <class Record>
Record ownedRecord(const std::map<std::string, Record>& records, const std::string& objectId, const char* kind) {
    if (const auto found = records.find(objectId); found != records.end()) return found->second;
    engine::reportFault(std::string("the player owns no ") + kind + " \"" + objectId + "\"");
    return {};
}

bool isDeckNumber(int deck) {
    return deck >= 0 && deck < UserDeckData::kDeckCount;
}

constexpr int kEveryPlayer = -1;

bool isAddressedTo(const Row& present, const std::string& playerId) {
    const int listId = convertInteger(present, "present_user_list_id");
    if (listId == kEveryPlayer) return true;
    return std::ranges::count(convertStringList(masterRow("present_user_list", listId), "name_list"), playerId) > 0;
}

}  // namespace

bool PlayerRecords::dataSync(const std::string& answer) {
    return dataSync(Json::parse(answer));
}

bool PlayerRecords::dataSync(const Json& answer) {
    // Neither message ends the merge: the steps below test what they read, and find nothing to
    // take from a bad answer.
    if (!answer.exists()) gameLog("parse error!!");
    if (!answer.isObject()) gameLog("invalid!");

    mergeUser(answer["userdata"], m_user);
    mergeFriends(answer["userfriends"]);
    refill(m_stages, answer["userstage"], readStage);
    refill(m_goods, answer["usergoods"], readGoods);
    mergeCharas(answer["userchara"]);
    return true;
}

// The stored count and the total in memory rise together, since the next merge works out the total
// from the stored count.
void PlayerRecords::movePvpLoseCount() {
    localStore().setIntegerForKey(kUnreportedPvpLoses, unreportedPvpLoses() + 1);
    ++m_user.userRankLoseCount;
}

void PlayerRecords::takeBackPvpLose() {
    // With nothing kept, the total holds no loss that could be taken back, and must not drop below
    // the server's figure.
    if (unreportedPvpLoses() == 0) return;
    localStore().setIntegerForKey(kUnreportedPvpLoses, unreportedPvpLoses() - 1);
    --m_user.userRankLoseCount;
}

void PlayerRecords::reportPvpWin(int rank, int wins, int losses) {
    // The kept count is fixed at this moment, so that settling the report removes the losses it
    // carried and leaves newer ones.
    localStore().setStringForKey(kPvpReport, master::joinIntegers({rank, wins, losses, unreportedPvpLoses()}));
}

void PlayerRecords::forgetPvpReport() {
    localStore().setStringForKey(kPvpReport, "");
}

void PlayerRecords::clearUnreportedPvpLoses() {
    // Has to come before the stored count is cleared, or there would be nothing to subtract.
    m_user.userRankLoseCount -= unreportedPvpLoses();
    localStore().setIntegerForKey(kUnreportedPvpLoses, 0);
    // A report left over could match a later answer and take away losses of the new season.
    forgetPvpReport();
}

void PlayerRecords::mergeFriends(const Json& friends) {
    if (!friends.isArray()) return;
    // The one section fills all four lists, so they are emptied together.
    m_friends = m_friendRequestsReceived = m_friendRequestsSent = m_blockedPlayers = {};
    for (const Json& json : friends.elements()) {
        if (!json.isObject()) continue;
        // The first flag that is set decides: a player both blocked and enabled goes to the
        // blocked list, and one without any flag is a request sent.
        FriendList& list = json["block"].asInt()     ? m_blockedPlayers
                           : json["enable"].asInt()  ? m_friends
                           : json["receive"].asInt() ? m_friendRequestsReceived
                                                     : m_friendRequestsSent;
        int rank = 0;
        read(json["rank"], rank, 0, INT_MAX);
        list.push_back(
            {json["user_friend_obj_id"].asString(), json["name"].asString(), json["comment"].asString(), rank});
    }
}

void PlayerRecords::mergeCharas(const Json& charas) {
    // `refill` makes the same test, but here it also leaves the revision and the decks alone when
    // no characters came.
    if (!charas.isArray()) return;
    refill(m_charas, charas, readChara);
    ++m_charaRevision;

    m_deck.load();
    for (UserDeckData::Deck& deck : m_deck.decks) {
        for (std::string& slot : deck) {
            // A slot that still named a character no longer owned would make `getCharaData` report
            // a fault.
            if (!m_charas.contains(slot)) slot.clear();
        }
    }
    m_deck.save();
}

UserCharaData PlayerRecords::getCharaData(const std::string& objectId) const {
    return ownedRecord(m_charas, objectId, "character");
}

UserGoodsData PlayerRecords::getGoods(const std::string& objectId) const {
    return ownedRecord(m_goods, objectId, "goods");
}

bool PlayerRecords::isMainOta(const std::string& objectId) const {
    // Looks the id up directly, because an id that is not owned is a plain "no" here and not a
    // fault.
    const auto found = m_charas.find(objectId);
    return found != m_charas.end() && found->second.masterId < kMainOtaCount;
}

const UserCharaData* PlayerRecords::firstMainOta() const {
    // The map goes by object id, so among several forms the first need not have the lowest master
    // id. The pointer leads into the map and is invalid after the next merge of characters.
    for (const auto& [objectId, chara] : m_charas) {
        if (chara.masterId < kMainOtaCount) return &chara;
    }
    return nullptr;
}

int PlayerRecords::getCurrentDeck() const {
    const int deck = localStore().getIntegerForKey("current_deck");
    // A stored number outside the decks falls back to deck 0, so callers can use the result as an
    // index.
    return isDeckNumber(deck) ? deck : 0;
}

void PlayerRecords::setCurrentDeck(int deck) {
    localStore().setIntegerForKey("current_deck", deck);
}

bool PlayerRecords::isDeck(const std::string& objectId) const {
    return std::ranges::any_of(m_deck.decks, [&](const auto& deck) { return std::ranges::count(deck, objectId) > 0; });
}

bool PlayerRecords::isDeck(int deck, const std::string& objectId) const {
    return isDeckNumber(deck) && std::ranges::count(m_deck.decks[deck], objectId) > 0;
}

bool PlayerRecords::isDeckCharaType(int deck, int type) const {
    return isDeckNumber(deck) && std::ranges::any_of(m_deck.decks[deck], [&](const std::string& slot) {
               // Empty slots are passed over first, since `getCharaData` treats an id that is not
               // owned as a fault.
               return !slot.empty() && convertInteger(masterRow("chara", getCharaData(slot).masterId), "type") == type;
           });
}

void PlayerRecords::addDeck(int deck, const std::string& objectId) {
    if (!isDeckNumber(deck)) return;
    UserDeckData::Deck& slots = m_deck.decks[deck];
    if (const auto empty = std::ranges::find(slots, ""); empty != slots.end()) *empty = objectId;
    m_deck.save();
}

void PlayerRecords::removeDeck(int deck, int slot) {
    if (isDeckNumber(deck) && slot >= 0 && slot < UserDeckData::kSlotCount) m_deck.decks[deck][slot].clear();
}

int PlayerRecords::getEnergyMax() const {
    // Levels start at 1 and rows at 0, so level 1 reads row 0.
    return convertInteger(masterRow("user", m_user.userLevel - 1), "energy_max");
}

std::vector<int> PlayerRecords::getWaitingPresents() const {
    std::vector<int> waiting;
    for (const auto& [id, present] : masterTable("present_box")) {
        // With a present id of 12, rows up to 12 are passed over and 13 is the first that can
        // wait. The recipients are checked last, as that may take a look into another table.
        if (id > m_user.userPresentId && currentTime() < changeDateTime(convertString(present, "end_time")) &&
            isAddressedTo(present, m_user.objectId)) {
            waiting.push_back(id);
        }
    }
    return waiting;
}
