// The dialogs in which the player types one line.
#include "engine/ui/EditBox.h"
#include "tests/support/GameTest.h"

namespace {

using TextEntryTest = LoggedInTest;

// The input method puts its candidates beside the area it is given, so that area must be the whole drawn field.
TEST_F(TextEntryTest, HandsTheInputMethodTheDrawnField) {
    play("tap_when_ready('footer/menu_5') wait(1) game.choose('プロフィール') wait(0.5)");
    for (const std::string button : {"name_button", "comment_button"}) {
        play("tap_when_ready('" + button + "') tap_when_ready('input/input')");
        const auto& box = dynamic_cast<const engine::EditBox&>(*session.findAll("input/input").back());
        EXPECT_EQ(box.fieldBounds(), session.findAll("popup/field").back()->worldBounds()) << button;
        play("tap('popup/close_button') wait(0.5)");
    }
}

}  // namespace
