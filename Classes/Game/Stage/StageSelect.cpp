/*
 * Lists the stages that the player's progress has opened for one type, and leads from a row
 * through the stage's story to its map. The list is rebuilt when the records change or a page
 * opens or closes beside this one. EventSelect reuses the class with its own Setting() and
 * change().
 */
#include "Game/Stage/StageSelect.h"

#include "Game/ScreenStack.h"
#include "Game/Stage/SpotSelect.h"
#include "Game/Stage/StageModeStory.h"
#include "System/Effects.h"
#include "System/MasterData.h"
#include "engine/ui/ListView.h"

void StageSelect::Setting(int type) {
    m_stageType = type;
    loadMenu("StageSelect.csb");
    loopAnimeStart(at("bg"));
    onRelease(passThrough(at<Button>("return_button")), Se::Button, [this] { close(); });
    onRelease(passThrough(at<Button>("story_button")), Se::Button,
              [type] { screens().openFading<StageModeStory>("あらすじ").Setting(type); });

    // Both calls take the present state as the starting point, so the first update() does not
    // rebuild the list without need.
    m_progress.refresh();
    pagesChanged();
    change();
}

void StageSelect::update(float) {
    // Kept apart from the condition below, where a page change would skip the refresh and cause a
    // second rebuild one frame later.
    const bool progressed = m_progress.refresh();
    if (pagesChanged() || progressed) change();
}

void StageSelect::change() {
    auto& list = at<ListView>("list");
    list.removeAllItems();
    for (int stage : m_progress.openStages(m_stageType)) {
        const Row& master = masterRow("stage", stage);
        // A stage that was opened from another type is never marked as cleared here.
        const bool cleared = convertInteger(master, "type") == m_stageType && m_progress.isStageCleared(stage);
        auto& button = appendStaggeredRow(list, "StageSelectLine.csb").at<Button>("button");
        button.at<Text>("text").setString(convertString(master, "name"));
        button.at(cleared ? "clear" : "next").setVisible(true);
        onTap(passThrough(button), Se::Button, [this, stage] { stageTap(stage); });
    }
}

void StageSelect::stageTap(int stage) {
    afterStory(masterRow("stage", stage), [this, stage] { stageStart(stage); });
}

void StageSelect::stageStart(int stage) {
    screens().openPage<SpotSelect>(convertString(masterRow("stage", stage), "name")).Setting(stage);
}
