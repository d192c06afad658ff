// The scripts of draws, characters, goods and the profile.
#include "server/scripts/Script.h"

namespace server {

std::vector<Script> collectionScripts() {
    return {};
}

}  // namespace server
