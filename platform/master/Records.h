// Records that the server keeps for a player and sends as they are, so that game and server hold them alike.
#pragma once

#include <string>

namespace master {

/// One enemy of a spot that the player has beaten: "userstage" in an answer.
struct ClearedStage {
    std::string objectId;
    int stage = 0;
    int spot = 0;
    int enemy = 0;
};

}  // namespace master
