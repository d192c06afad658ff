// Turns the content folder into the assets that ship with the game, those it downloads, and the web site.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bake {

struct Report {
    size_t made = 0;
    size_t kept = 0;
    size_t removed = 0;
    // One faulty source does not stop the others, so that a run shows every fault.
    std::vector<std::string> errors;
};

// Called after each job, from any thread but never from two at once.
using Progress = std::function<void(size_t done, size_t total)>;

// Makes what changed since the last bake into `outFolder`, and removes what nothing makes any more.
Report bakeAll(const std::string& contentFolder, const std::string& outFolder, const Progress& progress = {});

}  // namespace bake
