/*
 * Translates a reward into request parameters: both currencies are always sent, with 0 for the one
 * not granted, while goods and characters appear only when granted.
 */
#include "Game/Records/Reward.h"

#include "Game/Request.h"

RequestJson incentiveRequest(const Reward& reward) {
    RequestJson json;
    json.addQuoted("free_point", reward.kind == Reward::Kind::Stones ? reward.num : 0);
    json.addQuoted("coin", reward.kind == Reward::Kind::Coins ? reward.num : 0);
    if (reward.kind == Reward::Kind::Goods) json.add("l0", reward.value);
    if (reward.kind == Reward::Kind::Chara) json.add("c0", reward.value);
    return json;
}
