// The ladder of rank battles, "pvp_rank", and the rules of the season, "pvp_rank_rule".
#pragma once

#include <optional>
#include <string>

#include "System/MasterRow.h"
#include "System/Reward.h"

struct UserData;

const Row& seasonRules();
/// Opens the season's notice.
void showRankNews();
/// Outside the daily opening hours it tells the player so, and is false.
bool checkRankHours();

const std::string& rankName(int rank);
std::string rankPicture(int rank);
/// The wins that lead out of the rank; nothing for the top one.
std::optional<int> winsToLeave(int rank);
/// What reaching the rank earns.
Reward rankReward(int rank);
/// "5戦3勝(次ランクまで2勝)"
std::string rankRecordText(const UserData& user);

/// Where a player stands on the ladder.
struct Standing {
    int rank = 0;
    int wins = 0;
    int losses = 0;
    bool rankedUp = false;

    bool operator==(const Standing&) const = default;
};

Standing standingAfterWin(const UserData& user);
