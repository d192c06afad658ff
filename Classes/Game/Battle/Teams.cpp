/*
 * Writes the two sides of a battle record from a deck, from an enemy row or member by member, and
 * words the condition for winning. The team functions all go through setTeamMember for a member's
 * place and setTeamHp for the side's HP.
 */
#include "Game/Battle/Teams.h"

#include <algorithm>

#include "Game/Records/PlayerRecords.h"
#include "System/Format.h"
#include "System/MasterData.h"

void setTeamMember(BattleData& record, int side, int member, int charaId, int attack, const std::vector<int>& cards) {
    record.m_chara_id[side][member] = charaId;
    record.m_atk[side][member] = attack;
    auto& slots = record.m_card_id[side][member];
    // Clearing the slots first keeps cards of an earlier member from showing behind a shorter
    // list.
    slots.fill(BattleData::kNone);
    std::copy_n(cards.begin(), std::min(cards.size(), slots.size()), slots.begin());
}

void setTeamHp(BattleData& record, int side, int hp) {
    record.m_hp_max[side] = record.m_hp_now[side] = hp;
}

std::vector<int> equippedCards(const UserCharaData& chara) {
    std::vector<int> equipped;
    int index = 0;
    for (int card : convertIntegerList(masterRow("chara", chara.masterId), "behavior")) {
        // The index counts every card of the row, equipped or not, because the equip flags go by
        // position in that row. If only the first and third of {7, 8, 9} are equipped, the result
        // is {7, 9}.
        if (chara.getCardEquip(index++)) equipped.push_back(card);
    }
    return equipped;
}

void addOwnedMember(BattleData& record, int member, const UserCharaData& chara) {
    setTeamMember(record, kPlayer, member, chara.masterId, chara.getAtk(), equippedCards(chara));
    // The team's HP is a running sum, so the side has to start from 0. Members with 300 and 200 HP
    // bring it to 300, then 500, and the current HP follows the maximum each time.
    setTeamHp(record, kPlayer, record.m_hp_max[kPlayer] + chara.getHp());
}

void setDeckTeam(BattleData& record, int deck) {
    const auto& owned = playerRecords().getCharaMap();
    for (int member = 0; member < BattleData::kMembers; ++member) {
        const auto chara = owned.find(playerRecords().getDeck().decks[deck][member]);
        // A slot whose character isn't among the owned ones is left as it was and adds no HP.
        if (chara != owned.end()) addOwnedMember(record, member, chara->second);
    }
    record.m_ota_type[kPlayer] = deck;
}

void setEnemyTeam(BattleData& record, int spotEnemyId) {
    const Row& team = masterRow("spot_enemy", spotEnemyId);
    std::vector<int> attacks = convertIntegerList(team, "e_fan");
    // A short list is filled up with zeros and a long one is cut, so the loop can index it for
    // every member.
    attacks.resize(BattleData::kMembers);
    for (int member = 0; member < BattleData::kMembers; ++member) {
        const int id = convertInteger(team, sret("e_%d", member));
        setTeamMember(record, kOpponent, member, id, attacks[member],
                      convertIntegerList(masterRow("enemy", id), "behavior"));
    }
    setTeamHp(record, kOpponent, convertInteger(team, "e_hp"));
    record.m_ota_type[kOpponent] = convertInteger(team, "type");
}

std::string winConditionText(const Row& rules) {
    const int type = convertInteger(rules, "clear_type");
    if (type == 0) return kDefaultWinCondition;

    const Row& condition = masterRow("clear_type", type);
    const std::string& description = convertString(condition, "description");
    // Only a condition whose "param" is "int" has a number to fill in; any other description is
    // shown as it stands.
    if (convertString(condition, "param") != "int") return description;
    return fillTemplate(description, {to_string_int(convertInteger(rules, "clear_param"))});
}
