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

constexpr std::int64_t kDay = 86'400;

/// The bonuses received, as the device keeps them, so that a device that lost an answer or its store offers the day
/// that the server gives next.
void writeBonusRecord(const Call& call) {
    const Account& account = call.account();
    call.answer.beginObject("login_bonus");
    const std::vector<BonusClaim> daily = account.bonusClaims(Bonus::Daily);
    if (!daily.empty()) {
        call.answer.member("day_login_bonus_time", daily[0].time).member("day_login_bonus_count", daily[0].row);
    }
    const std::vector<BonusClaim> cumulative = account.bonusClaims(Bonus::Cumulative);
    call.answer.member("mix_login_bonus_count", cumulative.empty() ? 0 : cumulative[0].row);
    if (!cumulative.empty()) call.answer.member("mix_login_bonus_time", cumulative[0].time);
    call.answer.end();
}

// The request's "point" is the device's copy of the paid stones; the server's own count holds.
void logIn(const Call& call) {
    Profile& profile = call.account().profile();
    if (call.params.integer("pvpchange", 0, 1) == 1) profile.rankWins = profile.rankLosses = 0;
    writeBonusRecord(call);
    call.sendEverything();
}

constexpr int kEveryPlayer = -1;

bool isAddressedTo(Master& master, const Row& present, const Account& account) {
    const int listId = present.integer("present_user_list_id");
    if (listId == kEveryPlayer) return true;
    const Row* list = master.find("present_user_list", listId);
    return list && std::ranges::count(master::splitCell(list->text("name_list")), account.objectId()) > 0;
}

// Every present after the last one received, up to the one named, that is still open and meant for this player. The
// end times are read on the calendar of the device, which lists the presents by it.
void receivePresents(const Call& call, int lastId) {
    Account& account = call.account();
    const Calendar calendar(call.params);
    call.master.row("present_box", lastId);
    const std::int64_t now = engine::now();
    for (const auto& [id, present] : call.master.table("present_box")) {
        if (id <= account.profile().presentId || id > lastId) continue;
        if (now >= calendar.date(present.text("end_time")) || !isAddressedTo(call.master, present, account)) continue;
        Reward::ofRow(present).grant(account);
    }
    account.profile().presentId = lastId;
}

/// The game offers a video every 500 frames, 8.3 s at 60 frames a second, and one claim at most comes of each.
constexpr std::int64_t kSecondsBetweenVideos = 8;

std::optional<int> videoRow(const Call& call, const Reward& asked) {
    for (const auto& [id, row] : call.master.table("movie_incentive")) {
        if (Reward::ofRow(row) == asked) return id;
    }
    return std::nullopt;
}

void claimVideoReward(const Call& call, int row) {
    Account& account = call.account();
    const std::int64_t now = engine::now();
    const std::vector<BonusClaim> videos = account.bonusClaims(Bonus::Video);
    // A clock set back counts as a gap, so that no honest claim waits for it.
    if (!videos.empty() && now >= videos[0].time && now - videos[0].time < kSecondsBetweenVideos) {
        refuse("この報酬は受け取れません。");
    }
    account.addBonusClaim(Bonus::Video, {.row = row, .time = now});
}

/// When the claim was made: the login whose popup offered it, so that a popup shown before midnight gives that day's
/// bonus. A time ahead of the server's clock, or more than a day behind it, counts as now.
std::int64_t loginTimeOf(const Call& call) {
    const std::int64_t now = engine::now();
    if (!call.params.has("login_time")) return now;
    const std::int64_t loginTime = call.params.integer("login_time");
    return loginTime <= now && now - loginTime <= kDay ? loginTime : now;
}

/// The calendar day of the player's last claim of that kind; none before the first.
std::optional<std::int64_t> lastDay(const std::vector<BonusClaim>& claims, const Calendar& calendar) {
    if (claims.empty()) return std::nullopt;
    return claims[0].day ? claims[0].day : calendar.dayNumber(claims[0].time);
}

/// Records the claim of a login bonus that gives what is asked, if one may be claimed on this day of the player's
/// calendar: each calendar at most once a day. The cumulative days come one at a time, each the next after the last
/// received; the daily row of the day follows from the device's calendar, which the server does not keep, so any row
/// is taken.
bool claimLoginBonus(const Call& call, const Reward& asked) {
    Account& account = call.account();
    const Calendar calendar(call.params);
    const std::int64_t time = loginTimeOf(call);
    const std::int64_t today = calendar.dayNumber(time);
    const auto isNewDay = [&](const std::vector<BonusClaim>& claims) {
        const std::optional<std::int64_t> last = lastDay(claims, calendar);
        return !last || today > *last;
    };

    const std::vector<BonusClaim> cumulative = account.bonusClaims(Bonus::Cumulative);
    if (isNewDay(cumulative)) {
        const int next = cumulative.empty() ? 1 : cumulative[0].row + 1;
        for (const auto& [id, bonus] : call.master.table("mix_login_bonus")) {
            if (bonus.integer("day") != next) continue;
            if (Reward::ofRow(bonus) != asked) break;
            account.addBonusClaim(Bonus::Cumulative, {.row = next, .time = time, .day = today});
            return true;
        }
    }
    const std::vector<BonusClaim> daily = account.bonusClaims(Bonus::Daily);
    if (!isNewDay(daily)) return false;
    for (const auto& [id, bonus] : call.master.table("day_login_bonus")) {
        if (Reward::ofRow(bonus) != asked) continue;
        account.addBonusClaim(Bonus::Daily, {.row = id, .time = time, .day = today});
        return true;
    }
    return false;
}

// Login bonuses, presents and video rewards, which the game asks for alike. Whatever the request names, the server
// gives only one of its own rows. A login bonus carries the device's calendar ("utc_offset") and is given once a
// calendar day; a request without one that names a video's reward is a video's, one in each time that the game can
// offer one. Only the debug menu, which names the paid stones too, gets what it asks for.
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
    const std::optional<int> video = call.params.has("utc_offset") ? std::nullopt : videoRow(call, asked);
    if (video) {
        claimVideoReward(call, *video);
    } else if (!claimLoginBonus(call, asked)) {
        refuse("この報酬は受け取れません。");
    }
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
