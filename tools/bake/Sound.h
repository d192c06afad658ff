// Music and effects: ABC notation in, MP3 streams and the effect bank out.
#pragma once

#include "tools/bake/Job.h"

namespace bake {

// The jobs for the ".abc" files in the "sound" folder of `contentFolder`. Throws Error.
std::vector<Job> soundJobs(const std::string& contentFolder);

}  // namespace bake
