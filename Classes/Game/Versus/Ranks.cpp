/*
 * Answers questions about ranks from the master tables and from the player's record, and keeps no
 * state of its own. The season row is chosen by the rank season in the login session, while ladder
 * rows are chosen by the rank number. winsToLeave is the shared source for both the record text
 * and the standing after a win.
 */
#include "Game/Versus/Ranks.h"

#include <algorithm>

#include "Game/LoginSession.h"
#include "Game/Records/UserData.h"
#include "System/MasterData.h"
#include "System/News.h"
#include "System/Popup.h"
#include "System/TimeUtils.h"

const Row& seasonRules() {
    return masterRow("pvp_rank_rule", loginSession().getPvpNowRank());
}

void showRankNews() {
    showWebPage("ランクバトルのお知らせ", convertString(seasonRules(), "url"));
}

bool checkRankHours() {
    const Row& season = seasonRules();
    if (isInOpeningHours(season)) return true;
    // The notice button has closes set to false, so the player can read the notice and come back
    // to this dialog.
    showDialog("ランクバトル開催時間外",
               sret("%s〜%sの間にのみ開催となります。次の開催まで今しばしお待ちください。",
                    convertString(season, "limit_time_start"), convertString(season, "limit_time_end")),
               {"閉じる"}, {.text = "お知らせ確認", .action = showRankNews, .closes = false});
    return false;
}

const std::string& rankName(int rank) {
    return convertString(masterRow("pvp_rank", rank), "name");
}

std::string rankPicture(int rank) {
    return sret("rank_%d.png", rank);
}

// The table marks a rank that cannot be left with a win_count of -1, which becomes an empty
// optional here, so callers never calculate with it.
std::optional<int> winsToLeave(int rank) {
    const int wins = convertInteger(masterRow("pvp_rank", rank), "win_count");
    return wins == -1 ? std::nullopt : std::optional(wins);
}

Reward rankReward(int rank) {
    const Row& row = masterRow("pvp_rank", rank);
    return {static_cast<Reward::Kind>(convertInteger(row, "bonus_kind")), convertInteger(row, "bonus_value"),
            convertInteger(row, "bonus_num")};
}

std::string rankRecordText(const UserData& user) {
    const int wins = user.userRankWinCount;
    const int battles = wins + user.userRankLoseCount;
    const std::optional<int> needed = winsToLeave(user.userRank);
    return needed ? sret("%d戦%d勝(次ランクまで%d勝)", battles, wins, *needed - wins) : sret("%d戦%d勝", battles, wins);
}

// Works on a copy of the numbers and leaves the user untouched. With 5 wins needed, a player on 3
// wins gets 4 and keeps the rank and losses; a player on 4 reaches 5 and moves up.
Standing standingAfterWin(const UserData& user) {
    const int wins = user.userRankWinCount + 1;
    const std::optional<int> needed = winsToLeave(user.userRank);
    if (!needed || wins < *needed) return {user.userRank, wins, user.userRankLoseCount};
    // Wins and losses are left at their default of 0, so the count starts afresh in the new rank.
    // The rank is capped at the last row, which is the row count less one as ranks start at 0.
    return {.rank = std::min(user.userRank + 1, masterCount("pvp_rank") - 1), .rankedUp = true};
}
