/*
 * Steps a typewriter label by hand, frame by frame and tap by tap, and checks the text shown, the
 * callbacks heard and the colour of single letters.
 */
#include "System/LabelAttributedBMFont.h"

#include <gmock/gmock.h>

namespace {

TEST(LabelAttributedBMFont, TypesEachPageAndTurnsItOnATap) {
    auto& label = create<LabelAttributedBMFont>();
    label.initWithPages({"あいうえお", "かきくけこ"});
    label.setDispSpeed(3);
    label.setDispCycle(1);
    std::vector<int> heard;
    label.setCallbackChangedPage([&](int page) { heard.push_back(page); });
    label.setCallback([&](LabelAttributedBMFont&) { heard.push_back(-1); });

    label.start();
    label.update(0);
    EXPECT_EQ(label.string(), "あいう");
    label.onTouchEnded();
    EXPECT_EQ(label.string(), "あいうえお");
    label.onTouchEnded();
    EXPECT_EQ(label.string(), "");
    // At three letters an update the five letters need two updates, so the third runs on a
    // finished page.
    for (int frame = 0; frame < 3; ++frame) label.update(0);
    EXPECT_EQ(label.string(), "かきくけこ");
    label.onTouchEnded();
    label.onTouchEnded();
    // Turning to page index 1 is reported once, and two taps at the end still give a single -1.
    EXPECT_THAT(heard, testing::ElementsAre(1, -1));
    engine::drainAutoreleasePool();
}

TEST(LabelAttributedBMFont, KeywordsSpanLineBreaksAndTheLaterOneWins) {
    constexpr Color kRed{255, 0, 0}, kBlue{0, 0, 255};
    auto& label = create<LabelAttributedBMFont>();
    label.initWithPages({"あい\nうえ"});
    label.addKeyWord("いう", kRed);
    label.addKeyWord("うえ", kBlue);
    label.dispAllCharacters();

    // Indices count the line break: あ 0, い 1, break 2, う 3, え 4. Both keywords cover う, and the
    // blue one was added later.
    EXPECT_FALSE(label.letterColor(0));
    EXPECT_EQ(label.letterColor(1), kRed);
    EXPECT_EQ(label.letterColor(3), kBlue);
    EXPECT_EQ(label.letterColor(4), kBlue);
    engine::drainAutoreleasePool();
}

}  // namespace
