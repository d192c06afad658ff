/*
 * Builds a reward from a table row and derives its name and icon from the kind. Characters and
 * goods go by `value`, while the names of coins and stones show `num`.
 */
#include "System/Reward.h"

#include "System/Format.h"
#include "System/MasterData.h"

Reward Reward::fromRow(const Row& row) {
    return {static_cast<Kind>(convertInteger(row, "kind")), convertInteger(row, "value"), convertInteger(row, "num")};
}

std::string Reward::name() const {
    switch (kind) {
        case Kind::Chara: return convertString(masterRow("chara", value), "name");
        case Kind::Goods: return convertString(masterRow("goods", value), "name");
        case Kind::Coins: return sret("コインx%d", num);
        case Kind::Stones: return sret("萌石x%d", num);
    }
    // Reached by kinds outside the enumeration, which fromRow lets through because it casts the
    // number unchecked.
    return {};
}

std::string Reward::icon() const {
    switch (kind) {
        case Kind::Chara: return sret("chara_%03d_l.png", value);
        case Kind::Goods: return sret("goods_%03d_l.png", value);
        case Kind::Coins: return "coin_l.png";
        case Kind::Stones: return "moe_l.png";
    }
    return {};
}
