/*
 * Draws from the gacha, skips through the reveals and checks that the result grid covers what they
 * leave on the screen. It does so without a stored picture: the same strip above the grid is
 * sampled twice, once as it is and once with the reveal's node hidden, and the samples must be
 * equal.
 */
#include "engine/render/Bitmap.h"
#include "engine/scene/Node.h"
#include "tests/support/GameTest.h"
#include "tests/support/TempFolder.h"

namespace {

class DrawGridTest : public GameTest {
protected:
    void SetUp() override {
        session.options().shotsDir = folder.path();
        play("game.log_in_with { account = { free_stones = 320, paid_stones = 0 } }");
    }

    /// The brightness of a pixel every 10 design points, from the grid's title up to the top edge.
    std::vector<int> aboveTheGrid(const std::string& shot) {
        session.shot(shot);
        const std::optional<engine::Bitmap> frame = engine::readPicture(folder / (shot + ".png"));
        // Points are counted on a design width of 640, so on a frame 1280 wide point 5 is pixel
        // 10.
        const float scale = static_cast<float>(frame->width) / 640;
        std::vector<int> band;
        for (int y = 5; y < kTitleDepth; y += 10) {
            for (int x = 5; x < 640; x += 10) {
                const engine::Pixel pixel = frame->at(static_cast<int>(x * scale), static_cast<int>(y * scale));
                band.push_back(pixel.r + pixel.g + pixel.b);
            }
        }
        return band;
    }

    /// Points below the top edge, where the result grid's title begins.
    static constexpr int kTitleDepth = 270;
    test::TempFolder folder;
};

TEST_F(DrawGridTest, TheResultGridHidesWhateverTheLastRevealLeftBehind) {
    // Skipping may lead to another reveal instead of the grid, so the loop taps on until the menu
    // appears.
    play(R"(
        tap_when_ready('footer/menu_4')
        tap_when_ready('ten_button')
        game.choose('ガチャを引く')
        wait_until(function() return visible('gacha/player') and node('gacha/player').shows:find('_touch') end)
        tap('gacha_button')
        while not visible('gacha/menu/main') do
            wait_for('result/all_button')
            wait(0.6)
            tap('result/all_button')
            wait_frames(2)
        end
        wait(0.5))");
    // Has to be sampled before the node is hidden, or both strips would show the same scene.
    const std::vector<int> shown = aboveTheGrid("grid");
    session.get("gacha/menu/gacha").setVisible(false);
    EXPECT_EQ(shown, aboveTheGrid("grid_without_reveal"));
}

}  // namespace
