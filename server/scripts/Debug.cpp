// The scripts of the debug menu.
#include "server/scripts/Script.h"

namespace server {

namespace {

/// The table's ids below the request's "max_id".
std::vector<int> idsBelowMax(const Call& call, const std::string& table) {
    const int end = call.params.integer("max_id");
    std::vector<int> ids;
    for (const auto& [id, row] : call.master.table(table)) {
        // The bound is exclusive: a "max_id" of 3 takes id 2 and leaves out id 3.
        if (id < end) ids.push_back(id);
    }
    return ids;
}

// The id comes straight from the request; unlike addAllCharas, nothing here looks it up in the
// "chara" table.
void addChara(const Call& call) {
    call.account().addChara(call.params.integer("masterId"));
}

void addGoods(const Call& call) {
    call.account().addGoods(call.params.integer("masterId"));
}

// Does not look at what the account already has: a second run hands the same ids to addChara
// again.
void addAllCharas(const Call& call) {
    Account& account = call.account();
    for (int id : idsBelowMax(call, "chara")) account.addChara(id);
}

void addAllGoods(const Call& call) {
    Account& account = call.account();
    for (int id : idsBelowMax(call, "goods")) account.addGoods(id);
}

void setUserLevel(const Call& call) {
    Account& account = call.account();
    // The level is read with a range, 1 to Account::kMaxLevel, the energy without one.
    account.setLevel(call.params.integer("lv", 1, Account::kMaxLevel));
    account.setEnergy(call.params.integer("energy"));
}

}  // namespace

std::vector<Script> debugScripts() {
    return {
        {"chara_add.js", addChara},        {"goods_add.js", addGoods},      {"chara_all_add.js", addAllCharas},
        {"goods_all_add.js", addAllGoods}, {"user_level.js", setUserLevel},
    };
}

}  // namespace server
