// Where in the baked assets a file goes, so that the game's search paths find it by its name.
#pragma once

#include <string>

namespace bake {

// "title.mp3" is "sound/title.mp3". Throws Error for a name that would leave its folder.
std::string assetPath(const std::string& name);

// The same beneath the output folder: in "bundle", "download" or, for a name that starts with it, "site".
std::string outputPath(const std::string& name, bool bundled);

}  // namespace bake
