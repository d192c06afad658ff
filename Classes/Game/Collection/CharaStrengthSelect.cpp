#include "Game/Collection/CharaStrengthSelect.h"

#include "Game/GameManager.h"

namespace {

constexpr int kHeroHighlight = 37;
constexpr int kChooseHeroStory = 33;

void startTutorialIfDue() {
    if (!game().isTutorialTraning()) return;
    game().startTutorialTraning();
    if (game().getSubTutorial() != 0) return;
    game().setFocus(kHeroHighlight);
    game().storyTutorialStart(kChooseHeroStory);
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
    update(0);
}
