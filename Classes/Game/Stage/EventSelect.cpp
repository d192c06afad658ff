/*
 * Lists the open event stages as rows and leads a tap through the stage's story to its status
 * dialog. It builds on StageSelect's setup, with the story button hidden.
 */
#include "Game/Stage/EventSelect.h"

#include "Game/ScreenStack.h"
#include "Game/Stage/StageCalendar.h"
#include "Game/Stage/StageStatus.h"
#include "System/MasterData.h"
#include "engine/ui/ListView.h"

void EventSelect::Setting(int type) {
    StageSelect::Setting(type);
    at("story_button").setVisible(false);
}

void EventSelect::change() {
    auto& list = at<ListView>("list");
    // The old rows go first, so calling this again does not double the list.
    list.removeAllItems();
    for (int stage : openEventStages(m_stageType)) {
        const Row& master = masterRow("stage", stage);
        auto& button = appendStaggeredRow(list, "OtaLine.csb").at<Button>("button");
        // A stage without a picture keeps the texture from the layout.
        if (const std::string& picture = convertString(master, "img"); !picture.empty()) button.setTexture(picture);
        button.at("clear").setVisible(m_progress.isStageCleared(stage));
        const int firstSpot = convertInteger(master, "spot_id");
        onTap(passThrough(button), Se::Button, [this, stage, firstSpot] { onEventStageTap(stage, firstSpot); });
    }
}

void EventSelect::onEventStageTap(int stage, int spot) {
    // Refreshed first so that nextEnemy does not work from progress older than the tap; the enemy
    // is then fixed before the story starts.
    m_progress.refresh();
    const int enemy = m_progress.nextEnemy(stage, spot);
    afterStory(masterRow("stage", stage), [this, stage, spot, enemy] { startStageStatus(stage, spot, enemy); });
}

void EventSelect::startStageStatus(int stage, int spot, int enemy) {
    screens().openDialog<StageStatus>().Setting({.stage = stage, .spot = spot, .spotEnemy = enemy});
}
