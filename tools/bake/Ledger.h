// What the last bake made and from what, kept beside its outputs so that the next one can skip it.
#pragma once

#include "tools/bake/Recipe.h"

#include <cstdint>

namespace bake {

struct Ledger {
    struct Output {
        std::string fingerprint;
        std::string sha256;
        uint64_t size = 0;
    };

    // A missing, damaged or outdated file gives an empty ledger, and so a full bake.
    static Ledger load(const std::string& path);
    void save(const std::string& path) const;

    // By path beneath the output folder.
    std::map<std::string, Output> outputs;
    // By file. Loaded jobs have no `make`: a recipe runs again if any of its jobs has to.
    std::map<std::string, Recipe> recipes;
};

}  // namespace bake
