/*
 * Writes the parts of an account that a script's answer carries, as members of one JSON object.
 * Each call of writeSections writes "userdata", but a list only if the account says that its
 * section is to be sent. writeList puts the records in a named array, with one small writer for
 * each record type. The login id comes in a second pass, when withLoginId rebuilds a finished
 * answer around it.
 */
#include "server/Sections.h"

#include "master/Cells.h"

namespace server {

using engine::JsonWriter;

namespace {

// "userPoint" holds the paid stones and "userFreePoint" the free ones. "userFreeName" is the
// profile's name, not the login id, which must stay out because this text may be stored.
void writeUserData(JsonWriter& answer, const Account& account) {
    const Profile& profile = account.profile();
    answer.beginObject("userdata")
        .member("objectId", account.objectId())
        .member("userOS", profile.os)
        .member("userLevel", account.level())
        .member("userPoint", account.paidStones())
        .member("userFreePoint", account.freeStones())
        .member("userCoin", account.coins())
        .member("userExp", account.experience())
        .member("userEnergy", account.energy())
        .member("userEnergyTime", account.energyTime())
        .member("userFreeName", profile.name)
        .member("userRank", profile.rank)
        .member("userRankWinCount", profile.rankWins)
        .member("userRankLoseCount", profile.rankLosses)
        .member("userComment", profile.comment)
        .member("userPresentId", profile.presentId)
        .end();
}

void writeGoods(JsonWriter& answer, const Goods& goods) {
    answer.beginObject()
        .member("objectId", goods.objectId)
        .member("mid", goods.masterId)
        .member("ct", goods.createdAt)
        .end();
}

void writeStage(JsonWriter& answer, const ClearedStage& cleared) {
    answer.beginObject()
        .member("objectId", cleared.objectId)
        .member("stage", cleared.stage)
        .member("spot", cleared.spot)
        .member("enemy", cleared.enemy)
        .end();
}

void writeFriend(JsonWriter& answer, const Friend& other) {
    answer.beginObject()
        .member("user_friend_obj_id", other.objectId)
        .member("name", other.profile.name)
        .member("comment", other.profile.comment)
        .member("rank", other.profile.rank)
        .member("block", int{other.friendship.blocked})
        .member("enable", int{other.friendship.accepted})
        .member("receive", int{other.friendship.received})
        .end();
}

// Record is deduced from both the list and the writer, so a pair that does not match fails to
// compile. An empty list still gives an empty array, while a section that is not sent leaves no
// member at all.
template <typename Record>
void writeList(JsonWriter& answer, const char* name, const std::vector<Record>& records,
               void (*write)(JsonWriter&, const Record&)) {
    answer.beginArray(name);
    for (const Record& record : records) write(answer, record);
    answer.end();
}

}  // namespace

void writeSections(JsonWriter& answer, const Account& account) {
    writeUserData(answer, account);
    if (account.sends(Section::Friends)) writeList(answer, "userfriends", account.friends(), writeFriend);
    if (account.sends(Section::Stages)) writeList(answer, "userstage", account.clearedStages(), writeStage);
    if (account.sends(Section::Goods)) writeList(answer, "usergoods", account.goods(), writeGoods);
    if (account.sends(Section::Charas)) writeList(answer, "userchara", account.charas(), writeChara);
}

std::string withLoginId(const std::string& answer, const std::string& loginId) {
    JsonWriter complete;
    complete.beginObject();
    // The answer is parsed and written anew, with its other members copied as they are. One
    // without "userdata" would come out without the id.
    for (const auto& [name, section] : engine::Json::parse(answer).members()) {
        if (name != "userdata") {
            complete.member(name, section);
            continue;
        }
        complete.beginObject(name).member("userName", loginId);
        for (const auto& [field, value] : section.members()) complete.member(field, value);
        complete.end();
    }
    return complete.str();
}

// The cards and both kinds of levels are joined into one member each, not written as JSON arrays.
void writeChara(JsonWriter& answer, const Chara& chara) {
    answer.beginObject()
        .member("objectId", chara.objectId)
        .member("mid", chara.masterId)
        .member("lv", chara.level)
        .member("card", master::joinIntegers(chara.cards))
        .member("tlv", master::joinIntegers(chara.abilityLevels))
        .member("tr_lv", master::joinIntegers(chara.menuLevels))
        .member("ct", chara.createdAt)
        .end();
}

}  // namespace server
