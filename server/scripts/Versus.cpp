// The scripts of rank battles and friends.
#include "server/scripts/Script.h"

namespace server {

std::vector<Script> versusScripts() {
    return {};
}

}  // namespace server
