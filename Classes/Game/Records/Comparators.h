// The sort orders of the lists, as "less than" predicates. Those ending in "_re" are descending.
// Equal levels and equal rarities go by master id, ascending in both directions.
#pragma once

struct UserCharaData;
struct UserGoodsData;

bool chara_compare_time(const UserCharaData& a, const UserCharaData& b);
bool chara_compare_time_re(const UserCharaData& a, const UserCharaData& b);
bool chara_compare_level(const UserCharaData& a, const UserCharaData& b);
bool chara_compare_level_re(const UserCharaData& a, const UserCharaData& b);
bool chara_compare_rare(const UserCharaData& a, const UserCharaData& b);
bool chara_compare_rare_re(const UserCharaData& a, const UserCharaData& b);

bool goods_compare_time(const UserGoodsData& a, const UserGoodsData& b);
bool goods_compare_time_re(const UserGoodsData& a, const UserGoodsData& b);
bool goods_compare_rare(const UserGoodsData& a, const UserGoodsData& b);
bool goods_compare_rare_re(const UserGoodsData& a, const UserGoodsData& b);

/// Ids of "behavior".
bool card_compare_kind(int a, int b);
bool card_compare_kind_re(int a, int b);
bool card_compare_cost(int a, int b);
bool card_compare_cost_re(int a, int b);

/// Ids of "stage_type", "goods_shop" and "gacha_type", in the order that the master data gives them.
bool stage_mode_compare_level(int a, int b);
bool goods_shop_compare_level(int a, int b);
bool gacha_type_compare_level(int a, int b);
