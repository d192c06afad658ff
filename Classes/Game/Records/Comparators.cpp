/*
 * Orders characters, goods, cards, stages, shops and gachas by values held in the records or
 * looked up in the master data. The record predicates compare either a creation time or a pair of
 * sort value and master id, so that equal levels or rarities still get a fixed order. The id
 * predicates share one helper that reads the same column of both rows. All of them are strict, as
 * the standard sorting algorithms require.
 */
#include "Game/Records/Comparators.h"

#include <utility>

#include "Game/Records/UserCharaData.h"
#include "Game/Records/UserGoodsData.h"
#include "System/MasterData.h"

namespace {

int rarity(const UserCharaData& chara) {
    return convertInteger(masterRow("chara", chara.masterId), "rare");
}

int rarity(const UserGoodsData& goods) {
    return convertInteger(masterRow("goods", goods.masterId), "rare");
}

// Equal cells give false both ways, so such ids count as equivalent and their order is left to the
// sorting algorithm.
bool lessInColumn(std::string_view table, std::string_view column, int a, int b) {
    return convertInteger(masterRow(table, a), column) < convertInteger(masterRow(table, b), column);
}

}  // namespace

bool chara_compare_time(const UserCharaData& a, const UserCharaData& b) {
    return a.createTime < b.createTime;
}

bool chara_compare_time_re(const UserCharaData& a, const UserCharaData& b) {
    return b.createTime < a.createTime;
}

bool chara_compare_level(const UserCharaData& a, const UserCharaData& b) {
    return std::pair(a.level, a.masterId) < std::pair(b.level, b.masterId);
}

// Only the levels change sides, the ids stay. Levels 20 and 10 compare as 10 < 20, so 20 goes
// first; with level 10 twice, id 3 still goes before id 7.
bool chara_compare_level_re(const UserCharaData& a, const UserCharaData& b) {
    return std::pair(b.level, a.masterId) < std::pair(a.level, b.masterId);
}

bool chara_compare_rare(const UserCharaData& a, const UserCharaData& b) {
    return std::pair(rarity(a), a.masterId) < std::pair(rarity(b), b.masterId);
}

bool chara_compare_rare_re(const UserCharaData& a, const UserCharaData& b) {
    return std::pair(rarity(b), a.masterId) < std::pair(rarity(a), b.masterId);
}

bool goods_compare_time(const UserGoodsData& a, const UserGoodsData& b) {
    return a.createTime < b.createTime;
}

bool goods_compare_time_re(const UserGoodsData& a, const UserGoodsData& b) {
    return b.createTime < a.createTime;
}

bool goods_compare_rare(const UserGoodsData& a, const UserGoodsData& b) {
    return std::pair(rarity(a), a.masterId) < std::pair(rarity(b), b.masterId);
}

bool goods_compare_rare_re(const UserGoodsData& a, const UserGoodsData& b) {
    return std::pair(rarity(b), a.masterId) < std::pair(rarity(a), b.masterId);
}

bool card_compare_kind(int a, int b) {
    return lessInColumn("behavior", "kind", a, b);
}

// Swapping the arguments, unlike negating the result, keeps equal kinds false both ways.
bool card_compare_kind_re(int a, int b) {
    return card_compare_kind(b, a);
}

bool card_compare_cost(int a, int b) {
    return lessInColumn("behavior", "cost", a, b);
}

bool card_compare_cost_re(int a, int b) {
    return card_compare_cost(b, a);
}

bool stage_mode_compare_level(int a, int b) {
    return lessInColumn("stage_type", "sort_number", a, b);
}

bool goods_shop_compare_level(int a, int b) {
    return lessInColumn("goods_shop", "sort_number", a, b);
}

bool gacha_type_compare_level(int a, int b) {
    return lessInColumn("gacha_type", "list_order", a, b);
}
