/*
 * Fills the opponent's side of a battle record, either from another device's message or from a
 * computer team in the master data. A device writes its own side under keys that the receiver
 * reads back into the opponent's side, so writer and reader must change together. The reader
 * checks every entry while it fills a copy, and hands the copy over only if all of them passed.
 * For the computer, one drawn row number has to go to both computerOpponent and setComputerTeam,
 * or the name and the team would not match.
 */
#include "Game/Versus/Opponents.h"

#include <algorithm>
#include <climits>

#include "Game/Battle/Teams.h"
#include "Game/Records/CharaStats.h"
#include "Game/Records/UserCharaData.h"
#include "Game/Records/UserData.h"
#include "Game/Versus/NetworkLogic.h"
#include "System/Format.h"
#include "System/MasterData.h"
#include "System/Random.h"

namespace {

/// Far beyond any team that can be trained, and far below where the battle's sums would overflow.
constexpr int kMostHp = 9'999'999;
constexpr int kMostAttack = 999'999;
// Counted in bytes: a UTF-8 text of three-byte characters may have 170 of them.
constexpr std::size_t kMostTextBytes = 512;
constexpr int kFewestComputerCards = 3;

std::string charaKey(int member) {
    return sret("chara_%d", member);
}

// Names both an entry of the message and a column of "player_enemy", so renaming it affects both.
std::string attackKey(int member) {
    return sret("atk_max_%d", member);
}

std::string cardKey(int member, int place) {
    return sret("c_%d_%d", member, place);
}

/// Reads a peer's table, and remembers whether every entry asked for was there and made sense.
class CheckedTable {
public:
    explicit CheckedTable(const realtime::Hashtable& table) : m_table(table) {}

    bool isSound() const { return m_sound; }

    // A failure is remembered and never cleared by later entries. The caller gets a usable value
    // and reads on, so isSound has to be asked after the last read.
    int number(const std::string& key, int min = INT_MIN, int max = INT_MAX) {
        const std::optional<int> value = m_table[key].toInt();
        m_sound &= value && *value >= min && *value <= max;
        return value.value_or(0);
    }

    // A number alone is not enough: an id without a row in the master data also makes the table
    // unsound.
    int rowOf(std::string_view table, const std::string& key) {
        const int id = number(key);
        m_sound &= !masterRow(table, id).empty();
        return id;
    }

    // The mark for an empty place is let through before the lookup, which would otherwise demand a
    // row for it.
    int rowOrNoneOf(std::string_view table, const std::string& key) {
        return m_table[key] == BattleData::kNone ? BattleData::kNone : rowOf(table, key);
    }

    std::string text(const std::string& key) {
        const std::optional<std::string> value = m_table[key].toString();
        // The byte is taken as unsigned because the bytes of Japanese text lie above 127. As
        // signed values they would be negative, and such a name would count as control characters.
        const auto isControl = [](unsigned char byte) { return byte < ' '; };
        m_sound &= value && value->size() <= kMostTextBytes && std::ranges::none_of(*value, isControl);
        return value.value_or("");
    }

private:
    realtime::Object m_table;
    bool m_sound = true;
};

/// The last few cards of the character's list, the last one first.
std::vector<int> drawComputerCards(int charaId) {
    std::vector<int> cards = convertIntegerList(masterRow("chara", charaId), "behavior");
    const int count = static_cast<int>(cards.size());
    std::ranges::reverse(cards);
    // Keeps at least three cards, or the whole list if it is shorter. From 1, 2, 3, 4, 5 a draw of
    // four leaves 5, 4, 3, 2; with two cards both bounds are 2.
    cards.resize(Random::getRandom(count, std::min(kFewestComputerCards, count)));
    return cards;
}

}  // namespace

realtime::Hashtable battleDataMessage(const BattleData& record, const UserData& user) {
    realtime::Hashtable message{{"seed", record.m_seed[kPlayer]},
                                {"hp_max", record.m_hp_max[kPlayer]},
                                {"ota_type", record.m_ota_type[kPlayer]},
                                {"user_friend_obj_id", user.objectId},
                                {"name", user.userFreeName},
                                {"comment", user.userComment},
                                {"rank", user.userRank}};
    for (int member = 0; member < BattleData::kMembers; ++member) {
        message[charaKey(member)] = record.m_chara_id[kPlayer][member];
        message[attackKey(member)] = record.m_atk[kPlayer][member];
        // Places without a card are sent as well, since the reader takes a missing key for an
        // unsound message.
        for (int place = 0; place < BattleData::kCardsPerMember; ++place) {
            message[cardKey(member, place)] = record.m_card_id[kPlayer][member][place];
        }
    }
    return message;
}

std::optional<UserFriendData> readBattleDataMessage(const realtime::Hashtable& message, BattleData& record) {
    CheckedTable table(message);
    // All reading goes into this copy, so a message that fails at its last entry has still changed
    // nothing in the record.
    BattleData filled = record;
    filled.m_seed[kOpponent] = table.number("seed");
    setTeamHp(filled, kOpponent, table.number("hp_max", 1, kMostHp));
    filled.m_ota_type[kOpponent] = table.rowOf("ota_type", "ota_type");
    for (int member = 0; member < BattleData::kMembers; ++member) {
        filled.m_chara_id[kOpponent][member] = table.rowOrNoneOf("chara", charaKey(member));
        filled.m_atk[kOpponent][member] = table.number(attackKey(member), 0, kMostAttack);
        for (int place = 0; place < BattleData::kCardsPerMember; ++place) {
            filled.m_card_id[kOpponent][member][place] = table.rowOrNoneOf("behavior", cardKey(member, place));
        }
    }
    const UserFriendData sender{table.text("user_friend_obj_id"), table.text("name"), table.text("comment"),
                                table.rowOf("pvp_rank", "rank")};

    // Each member may be missing on its own, so a team of nobody passes the table's checks and has
    // to be caught here.
    const bool nobody = std::ranges::count(filled.m_chara_id[kOpponent], BattleData::kNone) == BattleData::kMembers;
    // Name and comment may be empty, but the sender's id may not.
    if (!table.isSound() || nobody || sender.objectId.empty()) return std::nullopt;
    record = filled;
    return sender;
}

int drawComputerOpponent(int rank) {
    const int rows = masterCount("player_enemy");
    const int first = isUpperRank(rank) ? rows / 2 : 0;
    // With ten rows, a lower rank draws between 0 and 5 and an upper one between 5 and 9. Without
    // the cap the upper bound would be 10, past the last row.
    return Random::getRandom(std::min(first + rows / 2, rows - 1), first);
}

UserFriendData computerOpponent(int row) {
    const Row& team = masterRow("player_enemy", row);
    // The id is made from the row, so row 7 is "player_id7" each time it is met.
    return {sret("player_id%d", row), convertString(team, "name"), convertString(team, "comment"),
            convertInteger(team, "rank")};
}

void setComputerTeam(BattleData& record, int row, int members) {
    const Row& team = masterRow("player_enemy", row);
    // The team's own value is a base, to which the loop adds the HP of each member.
    int hp = convertInteger(team, "hp_max");
    for (int member = 0; member < BattleData::kMembers; ++member) {
        // The remaining places are emptied explicitly, so that nobody from the given record stays
        // in the team.
        if (member >= members) {
            setTeamMember(record, kOpponent, member, BattleData::kNone, 0, {});
            continue;
        }
        UserCharaData chara;
        chara.masterId = convertInteger(team, sret("chara_id_%d", member));
        const float share = convertFloat(team, sret("level_percent_%d", member)) / 100;
        // The level is a share of the character's own maximum, rounded down: 75 percent of 50
        // gives 37.
        chara.level = static_cast<int>(static_cast<float>(charaMaxLevel(chara.masterId)) * share);
        const int attack = chara.getAtk() + convertInteger(team, attackKey(member));
        setTeamMember(record, kOpponent, member, chara.masterId, attack, drawComputerCards(chara.masterId));
        hp += chara.getHp();
    }
    setTeamHp(record, kOpponent, hp);
    record.m_ota_type[kOpponent] = convertInteger(team, "ota_type");
}
