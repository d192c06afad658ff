/*
 * Lists the stage types as banners and, after a type's story, opens the page that its "mode"
 * selects. The list is built in Setting() and again when a page opens or closes beside this one,
 * so the date windows are looked at afresh on the way back. During the tutorial the list is fixed
 * and a guided tour runs over it.
 */
#include "Game/Stage/StageModeSelect.h"

#include <algorithm>

#include "Game/GameManager.h"
#include "Game/Records/Comparators.h"
#include "Game/ScreenStack.h"
#include "Game/Stage/EventSelect.h"
#include "Game/Stage/StageCalendar.h"
#include "Game/TutorialCourse.h"
#include "Game/TutorialState.h"
#include "Game/TutorialTour.h"
#include "Game/Versus/PvP.h"
#include "System/MasterData.h"
#include "engine/ui/ListView.h"

namespace {

/// The column "mode" of a stage type.
enum class TypePage { Stages = 0, Versus = 1, Events = 2 };

constexpr int kStagesFocus = 46;
constexpr int kVersusFocus = 47;

void finishTutorial() {
    tutorialState().nonFocus(kVersusFocus);
    tutorialState().tutorialOverlay().setVisible(false);
    tutorialState().addTutorial();
    tutorialCourse().tutorialMain();
}

bool isTutorialHere() {
    return tutorialState().getTutorial() == kTutorialStage;
}

}  // namespace

void StageModeSelect::Setting() {
    loadMenu("StageModeSelect.csb");
    // Called only to store the present page count; otherwise the first update() would take the
    // difference from 0 for a change and build the list twice.
    pagesChanged();
    change();
    // A value other than -1 names a stage type and takes the same way as a tap on its banner.
    if (const int banner = game().getHomeChangeValue(); banner != -1) changeMode(banner);
    if (isTutorialHere()) tutorialTour({{47}, {48, kStagesFocus}, {49, kVersusFocus}}, finishTutorial);
}

void StageModeSelect::update(float) {
    if (pagesChanged()) change();
}

void StageModeSelect::change() {
    // The tutorial needs types 0 and 1 whatever their date windows say.
    std::vector<int> types = isTutorialHere() ? std::vector{0, 1} : openStageTypes();
    std::ranges::stable_sort(types, stage_mode_compare_level);

    auto& list = at<ListView>("list");
    list.removeAllItems();
    for (int type : types) {
        // Read before the row is added, so the first row counts as 0.
        const int position = list.itemCount();
        Node& row = appendStaggeredRow(list, "OtaLine.csb");
        row.at<Sprite>("button/banner").setTexture(sret("banner_mode_%d.png", position));
        onTap(passThrough(row.at<Button>("button")), Se::Button, [this, type] { changeMode(type); });
    }
}

void StageModeSelect::changeMode(int type) {
    afterStory(masterRow("stage_type", type), [this, type] { stageTypeStart(type); });
}

void StageModeSelect::stageTypeStart(int type) {
    const Row& row = masterRow("stage_type", type);
    // A type without a master row ends here and opens no page.
    if (row.empty()) return;
    const std::string& name = convertString(row, "name");
    switch (static_cast<TypePage>(convertInteger(row, "mode"))) {
        case TypePage::Stages: screens().openPage<StageSelect>(name).Setting(type); break;
        case TypePage::Versus: screens().openPage<PvP>(name).Setting(); break;
        case TypePage::Events: screens().openPage<EventSelect>(name).Setting(type); break;
    }
}
