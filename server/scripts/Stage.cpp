// The scripts of stages and their battles.
#include "server/scripts/Script.h"

namespace server {

std::vector<Script> stageScripts() {
    return {};
}

}  // namespace server
