/*
 * Sets up the character grid for training: the layout and list rules come before the shared
 * wiring, which looks up its buttons in that layout.
 */
#include "Game/Collection/CharaStrengthSelect.h"

#include "Game/Story/StoryStarts.h"
#include "Game/TutorialState.h"

namespace {

constexpr int kHeroHighlight = 37;
constexpr int kChooseHeroStory = 33;

void startTutorialIfDue() {
    if (!tutorialState().isTutorialTraning()) return;
    tutorialState().startTutorialTraning();
    // A tutorial already past its first sub-step gets neither the highlight nor the story again.
    if (tutorialState().getSubTutorial() != 0) return;
    tutorialState().setFocus(kHeroHighlight);
    storyTutorialStart(kChooseHeroStory);
}

}  // namespace

void CharaStrengthSelect::Setting() {
    loadMenu("TraningCharaSelect.csb");
    m_listKind = ListKind::Traning;
    m_tapMode = TapMode::Traning;
    CharaList::Setting();

    at("main/return_button").setVisible(false);
    for (const SortKey key : {SortKey::Time, SortKey::Level, SortKey::Rare}) {
        at<Button>(sret("main/sort/sort_button_%d", key))
            .setTextures("traning/traning_sortbutton.png", "traning/traning_sortbutton_on.png");
    }
    startTutorialIfDue();
    // Fills the grid now instead of waiting for the next frame.
    update(0);
}
