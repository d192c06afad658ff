// The scripts of the training mode.
#include "server/scripts/Script.h"

namespace server {

std::vector<Script> trainingScripts() {
    return {};
}

}  // namespace server
