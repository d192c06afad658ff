// The player's account, as the server's "userdata" gives it.
#pragma once

#include <string>

struct UserData {
    /// The login id, "userName" on the wire. It is the account's password: never show it to another player.
    std::string loginId;
    /// The id by which other players know this one.
    std::string objectId;
    std::string userOS;
    int userCoin = 0;
    int userExp = 0;
    /// Paid stones as the server counts them; those that can be spent are kept on the device.
    int userPoint = 0;
    int userFreePoint = 0;
    int userLevel = 0;
    int userEnergy = 0;
    int userEnergyTime = 0;
    /// The display name.
    std::string userFreeName;
    int userRank = 0;
    int userRankWinCount = 0;
    int userRankLoseCount = 0;
    std::string userComment;
    /// The last present received.
    int userPresentId = 0;

    /// The stones that can be spent, paid and free.
    int getPoint() const;
};
