// The scripts of sign-up, login and rewards.
#include <algorithm>
#include <stdexcept>

#include "engine/core/Clock.h"
#include "master/Cells.h"
#include "server/scripts/Script.h"

namespace server {

namespace {

constexpr int kHeroId = 0;
/// The ids below this are the hero's later forms.
constexpr int kFirstCompanionId = 5;
constexpr std::size_t kDeckSize = 5;

/// The hero, then the commonest characters of other types: a deck holds one character of each type.
std::vector<int> starterIds(const Master::Table& charas) {
    std::vector<int> candidates;
    for (const auto& [id, row] : charas) {
        if (id == kHeroId || id >= kFirstCompanionId) candidates.push_back(id);
    }
    std::ranges::stable_sort(candidates, {},
                             [&](int id) { return id == kHeroId ? -1 : charas.at(id).integer("rare"); });

    std::vector<int> starters;
    std::set<int> types;
    for (int id : candidates) {
        if (starters.size() < kDeckSize && types.insert(charas.at(id).integer("type")).second) starters.push_back(id);
    }
    // An account that cannot fill a deck would be stuck in the tutorial for good.
    if (starters.size() < kDeckSize || starters[0] != kHeroId) throw std::runtime_error("too few types in \"chara\"");
    return starters;
}

void grantStarters(Account& account, Master& master) {
    for (int id : starterIds(master.table("chara"))) {
        Chara chara = account.addChara(id);
        if (id != kHeroId) continue;
        // Older than anything else, whatever the clock does later, so that he leads every list.
        chara.createdAt = 0;
        account.updateChara(chara);
    }
}

// Whoever signs up again with the same id gets the account as it stands. The amounts that the request names are
// the game's own starting amounts; the server's settings hold, so that no request can open a richer account.
void signUp(const Call& call) {
    if (!call.accounts.findByLoginId(call.loginId)) {
        Account& account = call.accounts.create(call.loginId);
        account.profile().os = call.params.text("os");
        account.addCoins(call.starting.coins);
        account.addPaidStones(call.starting.paidStones);
        account.addFreeStones(call.starting.freeStones);
        account.setEnergy(call.starting.energy);
        grantStarters(account, call.master);
    }
    call.sendEverything();
}

// The request's "point" is the device's copy of the paid stones; the server's own count holds.
void logIn(const Call& call) {
    Profile& profile = call.account().profile();
    if (call.params.integer("pvpchange", 0, 1) == 1) profile.rankWins = profile.rankLosses = 0;
    call.sendEverything();
}

enum class PresentKind { Chara, Goods, Coins, Stones };
constexpr int kEveryPlayer = -1;

bool isAddressedTo(Master& master, const Row& present, const Account& account) {
    const int listId = present.integer("present_user_list_id");
    if (listId == kEveryPlayer) return true;
    const Row* list = master.find("present_user_list", listId);
    return list && std::ranges::count(master::splitCell(list->text("name_list")), account.objectId()) > 0;
}

// Every present after the last one received, up to the one named, that is still open and meant for this player.
void receivePresents(const Call& call, int lastId) {
    Account& account = call.account();
    call.master.row("present_box", lastId);
    const std::int64_t now = engine::now();
    for (const auto& [id, present] : call.master.table("present_box")) {
        if (id <= account.profile().presentId || id > lastId) continue;
        if (now >= present.time("end_time") || !isAddressedTo(call.master, present, account)) continue;
        const int value = present.integer("value");
        const int num = present.integer("num");
        switch (static_cast<PresentKind>(present.integer("kind"))) {
            case PresentKind::Chara: account.addChara(value); break;
            case PresentKind::Goods: account.addGoods(value); break;
            case PresentKind::Coins: account.addCoins(num); break;
            case PresentKind::Stones: account.addFreeStones(num); break;
        }
    }
    account.profile().presentId = lastId;
}

// Login bonuses, presents and video rewards. What presents hold is the server's to say, so for them the amounts
// that the request names are not read.
void addIncentive(const Call& call) {
    Account& account = call.account();
    if (call.params.has("present_id")) {
        const int presentId = call.params.integer("present_id");
        if (presentId > account.profile().presentId) receivePresents(call, presentId);
        return call.sendEverything();
    }
    if (call.params.has("point")) {
        if (!call.debugScripts) refuse("この操作は利用できません。");
        account.addPaidStones(call.params.integer("point"));
    }
    account.addFreeStones(call.params.integer("free_point"));
    account.addCoins(call.params.integer("coin"));
    call.grantListedItems();
}

}  // namespace

std::vector<Script> accountScripts() {
    return {
        {"signup.js", signUp},
        {"login.js", logIn},
        {"insentive_add.js", addIncentive},
    };
}

}  // namespace server
