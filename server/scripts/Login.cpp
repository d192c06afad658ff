// The scripts of sign-up, login and rewards.
#include <algorithm>
#include <stdexcept>

#include "core/Clock.h"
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
        Reward::ofRow(present).grant(account);
    }
    account.profile().presentId = lastId;
}

constexpr std::int64_t kDay = 86'400;

// The device keeps the bonus calendar in its own time zone, which no request tells. In any zone one day and the next
// hold at most two claims in 24 hours, late on the one and early on the other, so no more are taken.
bool mayClaimToday(const std::vector<BonusClaim>& claims, std::int64_t now) {
    return claims.size() < 2 || now - claims[1].time >= kDay;
}

bool isVideoReward(const Call& call, const Reward& asked) {
    return std::ranges::any_of(call.master.table("movie_incentive"),
                               [&](const auto& row) { return Reward::ofRow(row.second) == asked; });
}

/// The earliest day after the last one received that gives what is asked. The days go on one at a time on the device,
/// but one that gives what a video gives is taken for a video, and is not counted here.
std::optional<int> cumulativeDay(const Call& call, const Reward& asked) {
    const std::vector<BonusClaim> claims = call.account().bonusClaims(Bonus::Cumulative);
    if (!mayClaimToday(claims, engine::now())) return std::nullopt;
    const int last = claims.empty() ? 0 : claims[0].row;
    std::optional<int> earliest;
    for (const auto& [id, bonus] : call.master.table("mix_login_bonus")) {
        const int day = bonus.integer("day");
        if (day > last && (!earliest || day < *earliest) && Reward::ofRow(bonus) == asked) earliest = day;
    }
    return earliest;
}

/// Any row of the daily bonus: which one is the day's follows from the device's calendar and from claims that may
/// have been taken for videos, neither of which the server can know.
std::optional<int> dailyRow(const Call& call, const Reward& asked) {
    if (!mayClaimToday(call.account().bonusClaims(Bonus::Daily), engine::now())) return std::nullopt;
    for (const auto& [id, bonus] : call.master.table("day_login_bonus")) {
        if (Reward::ofRow(bonus) == asked) return id;
    }
    return std::nullopt;
}

/// Records the claim of a login bonus that gives what is asked, if one may be claimed now.
bool claimLoginBonus(const Call& call, const Reward& asked) {
    if (const std::optional<int> day = cumulativeDay(call, asked)) {
        call.account().addBonusClaim(Bonus::Cumulative, *day);
    } else if (const std::optional<int> row = dailyRow(call, asked)) {
        call.account().addBonusClaim(Bonus::Daily, *row);
    } else {
        return false;
    }
    return true;
}

// Login bonuses, presents and video rewards, which the game asks for alike. Whatever the request names, the server
// gives only one of its own rows: a video's reward, a cumulative bonus once, or a daily bonus, those two as often as
// a device's calendar allows. Only the debug menu, which names the paid stones too, gets what it asks for.
void addIncentive(const Call& call) {
    Account& account = call.account();
    if (call.params.has("present_id")) {
        const int presentId = call.params.integer("present_id");
        if (presentId > account.profile().presentId) receivePresents(call, presentId);
        return call.sendEverything();
    }
    const Reward asked = Reward::asked(call.params);
    if (call.params.has("point")) {
        if (!call.debugScripts) refuse("この操作は利用できません。");
        account.addPaidStones(call.params.integer("point"));
        return asked.grant(account);
    }
    if (!isVideoReward(call, asked) && !claimLoginBonus(call, asked)) refuse("この報酬は受け取れません。");
    asked.grant(account);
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
