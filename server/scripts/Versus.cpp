// The scripts of rank battles and friends.
#include <algorithm>
#include <string_view>

#include "server/Integers.h"
#include "server/scripts/Script.h"

namespace server {

namespace {

constexpr int kMostSearchHits = 50;

constexpr int kTopRank = -1;
/// The kind of reward that a rank never gives: it gives goods, coins or free stones.
constexpr int kCharaReward = 0;

// One report is one win. The device counts the losses, which it reports with each win; the wins, the rank-up and its
// reward follow from the server's own record and the "pvp_rank" rows, whatever the request says of them. A report
// that comes again is answered from the runner's store and counts once.
void reportRankWin(const Call& call) {
    Account& account = call.account();
    Profile& profile = account.profile();
    const int needed = call.master.row("pvp_rank", profile.rank).integer("win_count");
    profile.rankLosses = call.params.integer("lose", 0, Account::kMaxBalance);
    profile.rankWins = std::min(profile.rankWins + 1, Account::kMaxBalance);
    if (needed == kTopRank || profile.rankWins != needed) return;

    profile.rank = std::min(profile.rank + 1, call.master.table("pvp_rank").rbegin()->first);
    const Row& reached = call.master.row("pvp_rank", profile.rank);
    if (reached.integer("bonus_kind") != kCharaReward) Reward::ofRow(reached, "bonus_").grant(account);
    profile.rankWins = profile.rankLosses = 0;
}

/// The caller, who may act under no other "obj_id" than its own. Its friends go into the answer.
Account& friendCaller(const Call& call) {
    Account& account = call.account();
    if (call.params.text("obj_id") != account.objectId()) refuse("ほかのプレイヤーとしては操作できません。");
    account.send(Section::Friends);
    return account;
}

Account& otherPlayer(const Call& call) {
    return call.accounts.byObjectId(call.params.text("f_obj_id"));
}

bool isComputerOpponent(const Call& call) {
    constexpr std::string_view kPrefix = "player_id";
    const std::string id = call.params.text("f_obj_id");
    const auto row = id.starts_with(kPrefix) ? parseInteger(id.substr(kPrefix.size())) : std::nullopt;
    return row && *row >= 0 && *row <= INT_MAX && call.master.find("player_enemy", static_cast<int>(*row));
}

bool isOpenRequest(const std::optional<Friendship>& friendship) {
    return friendship && friendship->received && !friendship->accepted && !friendship->blocked;
}

void befriend(Account& one, Account& other) {
    one.setFriendship(other, {.accepted = true});
    other.setFriendship(one, {.accepted = true});
}

void listFriends(const Call& call) {
    friendCaller(call);
}

void searchPlayers(const Call& call) {
    const Account& caller = call.account();
    const int limit = call.params.integer("limit", 1, kMostSearchHits);
    std::vector<Account*> found = call.accounts.searchByName(call.params.text("name"), limit + 1);
    std::erase(found, &caller);
    if (std::ssize(found) > limit) found.pop_back();

    call.answer.beginArray("usersearch");
    for (const Account* player : found) {
        const Profile& profile = player->profile();
        call.answer.beginObject().member("objectId", player->objectId()).member("userFreeName", profile.name);
        call.answer.member("userComment", profile.comment).member("userRank", profile.rank).end();
    }
    call.answer.end();
}

// The names, comments and ranks in the request are not read: every list shows the accounts' own.
void requestFriend(const Call& call) {
    Account& caller = friendCaller(call);
    // The computer's teams take a request like anybody, and never answer it.
    if (isComputerOpponent(call)) return;

    Account& other = otherPlayer(call);
    const std::optional<Friendship> own = caller.friendship(other);
    if (own && own->blocked) refuse("ブロック中のプレイヤーには申請できません。");
    if (own && own->accepted) return;
    if (isOpenRequest(own)) return befriend(caller, other);

    caller.setFriendship(other, {});
    // Somebody who has blocked the caller hears nothing, and the caller is not told so.
    if (!other.friendship(caller).value_or(Friendship{}).blocked) other.setFriendship(caller, {.received = true});
}

void acceptFriend(const Call& call) {
    Account& caller = friendCaller(call);
    Account& other = otherPlayer(call);
    const std::optional<Friendship> own = caller.friendship(other);
    if (own && own->accepted) return;
    if (!isOpenRequest(own)) refuse("そのプレイヤーからの申請はありません。");
    befriend(caller, other);
}

void deleteFriend(const Call& call) {
    Account& caller = friendCaller(call);
    Account& other = otherPlayer(call);
    caller.removeFriendship(other);
    // Nobody gets out of a block by ending the friendship.
    const bool blocked = other.friendship(caller).value_or(Friendship{}).blocked;
    blocked ? other.setFriendship(caller, {.blocked = true}) : other.removeFriendship(caller);
}

void blockFriend(const Call& call) {
    Account& caller = friendCaller(call);
    Account& other = otherPlayer(call);
    const bool accepted = caller.friendship(other).value_or(Friendship{}).accepted;
    caller.setFriendship(other, {.blocked = true, .accepted = accepted});
    // A request that the caller had sent can no longer be accepted.
    if (isOpenRequest(other.friendship(caller))) other.removeFriendship(caller);
}

void unblockFriend(const Call& call) {
    Account& caller = friendCaller(call);
    const Account& other = otherPlayer(call);
    const std::optional<Friendship> own = caller.friendship(other);
    if (!own || !own->blocked) return;
    own->accepted ? caller.setFriendship(other, {.accepted = true}) : caller.removeFriendship(other);
}

}  // namespace

std::vector<Script> versusScripts() {
    return {
        {"pvp_result.js", reportRankWin},         {"user_friend_update.js", listFriends},
        {"user_friend_search.js", searchPlayers}, {"user_friend_add.js", requestFriend},
        {"user_friend_ok.js", acceptFriend},      {"user_friend_delete.js", deleteFriend},
        {"user_friend_block.js", blockFriend},    {"user_friend_block_off.js", unblockFriend},
    };
}

}  // namespace server
