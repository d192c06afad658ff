// Lets a test put files of its own in front of the game's assets.
#pragma once

#include <fstream>

#include "core/FileSearch.h"
#include "tests/support/TempFolder.h"

namespace test {

class OwnFiles {
public:
    /// Call it while the game runs, after the login has set the search paths.
    void put(const std::string& name, const std::string& content) const {
        std::ofstream(m_folder / name) << content;
        engine::FileSearch::instance().addSearchPath(m_folder.path(), true);
        engine::FileSearch::instance().invalidate();
    }

private:
    TempFolder m_folder;
};

}  // namespace test
