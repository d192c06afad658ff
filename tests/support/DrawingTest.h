// A running scene over a folder of assets that the test writes itself, with the game's font beside them.
#pragma once

#include <fstream>
#include <string>

#include "core/Fault.h"
#include "core/FileSearch.h"
#include "engine/render/Bitmap.h"
#include "tests/support/SceneTest.h"
#include "tests/support/TempFolder.h"

class DrawingTest : public SceneTest {
protected:
    DrawingTest() {
        files.open(folder.path(), "");
        files.addSearchPath(engine::installedAssetFolder() + "bundle/res/fonts");
    }

    void write(const std::string& name, const std::string& bytes) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
        files.invalidate();
    }

    void write(const std::string& name, const engine::Bitmap& bitmap) {
        ASSERT_TRUE(engine::writePng(bitmap, folder / name));
        files.invalidate();
    }

    test::TempFolder folder;
    engine::FileSearch& files = engine::FileSearch::instance();
    engine::FaultLog faults;
};
