// The unit of work of the bake, and the few helpers that every kind of job needs.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

// A fault in the content. The message opens with the file and, where there is one, the line.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Job {
    // Where the outputs are described, relative to the content folder: "sound/title.abc", "art/common.lua:12".
    std::string source;
    // The files made, named as the game asks for them ("title.mp3"). The bake picks their folders.
    std::vector<std::string> names;
    // The `sha256` of everything that the outputs depend on. The job runs again only when this changes.
    std::string fingerprint;
    // Whether the outputs ship with the game or come through the asset update.
    bool bundled = false;
    // Returns the bytes of each of `names`, or throws Error. Runs on any thread, beside other jobs.
    std::function<std::vector<std::string>()> make;
    // Slow jobs start first, so that none is left running alone at the end.
    bool slow = false;
    // Files that the outputs refer to, which some job has to make.
    std::vector<std::string> needs;
};

// Lower-case hexadecimal.
std::string sha256(std::string_view bytes);

// Both throw Error. `writeFile` makes the folders it needs and never leaves half a file.
std::string readFile(const std::string& path);
void writeFile(const std::string& path, std::string_view bytes);

// The files at any depth beneath `folder` whose names end in `suffix`: relative to it, sorted.
std::vector<std::string> listFiles(const std::string& folder, std::string_view suffix = "");

}  // namespace bake
