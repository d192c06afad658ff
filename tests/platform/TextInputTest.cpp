/*
 * Feeds the text input one frame after another, each with the focused box and the area of its
 * field, and compares the calls that reach the window system. What is expected of a frame depends
 * on the frames before it, so the rows of the table cannot be reordered.
 */
#include "desktop/TextInput.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/EditBox.h"

using desktop::TextInput;

namespace {

/// Stands in for the window system, and writes down what it is told.
struct FakeSystem {
    bool active = false;
    std::vector<std::string> calls;

    // The functions keep a pointer to this object, so it must outlive the input that uses them and
    // must not be moved.
    TextInput::System system() {
        return {
            .isActive = [this] { return active; },
            .start = [this] { active = true, calls.push_back("start"); },
            .stop = [this] { active = false, calls.push_back("stop"); },
            .place =
                [this](const TextInput::Area& area) {
                    calls.push_back(fmt::format("place {} {} {}x{}", area.x, area.y, area.width, area.height));
                },
        };
    }
};

}  // namespace

// A box is placed before its input starts, so the candidates have their place from the beginning.
// An unchanged frame makes no call, and a moved field only a new placing. Another box needs a stop
// first, even in the same area.
TEST(TextInput, PlacesTheCandidatesWhereverTheFieldGoesAndStartsAfreshOnlyForANewBox) {
    FakeSystem fake;
    TextInput input(fake.system());
    const engine::Ref<engine::EditBox> name = engine::create<engine::EditBox>();
    const engine::Ref<engine::EditBox> comment = engine::create<engine::EditBox>();
    const TextInput::Area top{10, 20, 300, 40};
    const TextInput::Area resized{14, 28, 420, 56};

    const struct {
        engine::EditBox* box;
        TextInput::Area field;
        std::vector<std::string> calls;
    } frames[] = {
        {nullptr, {}, {}},
        {name.get(), top, {"place 10 20 300x40", "start"}},
        {name.get(), top, {}},
        // The window was resized: the list follows the field, and the composition stays.
        {name.get(), resized, {"place 14 28 420x56"}},
        {name.get(), resized, {}},
        {comment.get(), resized, {"stop", "place 14 28 420x56", "start"}},
        {nullptr, {}, {"stop"}},
        {nullptr, {}, {}},
    };
    for (std::size_t frame = 0; frame < std::size(frames); ++frame) {
        // Drops the calls of the frame before, so each row lists only its own.
        fake.calls.clear();
        input.follow(frames[frame].box, frames[frame].field);
        EXPECT_EQ(fake.calls, frames[frame].calls) << "frame " << frame;
    }
}
