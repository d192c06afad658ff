// Another player: a friend, a friend request or someone blocked.
#pragma once

#include <string>

struct UserFriendData {
    std::string objectId;
    std::string name;
    std::string comment;
    int rank = 0;

    bool operator==(const UserFriendData&) const = default;
};
