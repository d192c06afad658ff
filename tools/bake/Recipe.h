// A recipe is a Lua file that describes assets through the `bake` table (see docs/content.md).
#pragma once

#include "tools/bake/Job.h"

#include <map>

namespace bake {

struct Recipe {
    // Every content file that it read, itself included, with the hash of what it read.
    std::map<std::string, std::string> inputs;
    std::vector<Job> jobs;
};

// Runs `file`, relative to `contentFolder`, in a Lua state of its own. Throws Error.
Recipe runRecipe(const std::string& contentFolder, const std::string& file);

// A job whose one output is already known.
Job textJob(const std::string& source, const std::string& name, std::string bytes);

}  // namespace bake
