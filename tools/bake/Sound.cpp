#include "tools/bake/Sound.h"

namespace bake {

std::vector<Job> soundJobs(const std::string&) {
    return {};
}

}  // namespace bake
