/*
 * Shows one list on two levels, with m_shownStage as the switch: at kAllStages the rows are
 * stages, otherwise the seen stories of that one stage. Tapping a stage or going back sets the
 * switch and rebuilds the list, so the ids held by the rows fit the level shown. Tapping a story
 * replays it, and going back from the stages closes the screen.
 */
#include "Game/Stage/StageModeStory.h"

#include <algorithm>

#include "Game/HeaderBar.h"
#include "Game/Story/StoryStarts.h"
#include "System/MasterData.h"
#include "System/UserDefaultCache.h"
#include "engine/ui/ListView.h"

namespace {

constexpr float kStoryRowDelay = 0.1f;

}  // namespace

void StageModeStory::Setting(int stageType) {
    m_stageType = stageType;
    loadMenu("StageModeStory.csb");
    onTap(at<Button>("return_button"), Se::Button, [this] { goBack(); });
    change();
}

void StageModeStory::update(float) {
    headerUpdate(at("header"), *this, name());
}

std::vector<int> StageModeStory::items() const {
    std::vector<int> items;
    for (const auto& [story, row] : masterTable("story")) {
        if (convertInteger(row, "stage_mode") != m_stageType) continue;
        // The key must keep the form that Story::Setting() writes, or seen stories would vanish
        // from the list.
        if (!localStore().getBoolForKey(sret("story_%d", story))) continue;
        const int stage = convertInteger(row, "stage");
        if (m_shownStage == kAllStages) {
            // A stage appears once, at the place of its first seen story: stories of stages 4, 4
            // and 5 give 4, 5.
            if (std::ranges::find(items, stage) == items.end()) items.push_back(stage);
        } else if (stage == m_shownStage) {
            items.push_back(story);
        }
    }
    return items;
}

void StageModeStory::change() {
    auto& list = at<ListView>("list_head/list");
    list.removeAllItems();
    for (int item : items()) {
        auto& button = appendStaggeredRow(list, "StageSelectLine.csb", kStoryRowDelay).at<Button>("button");
        button.at<Text>("text").setString(m_shownStage == kAllStages ? convertString(masterRow("stage", item), "name")
                                                                     : convertString(masterRow("story", item), "desc"));
        onTap(passThrough(button), Se::Button, [this, item] { onStoryReplayTap(item); });
    }
}

void StageModeStory::onStoryReplayTap(int item) {
    if (m_shownStage != kAllStages) return storyStartForce(item, {}, true, true);
    m_shownStage = item;
    change();
}

void StageModeStory::goBack() {
    if (m_shownStage == kAllStages) return close();
    m_shownStage = kAllStages;
    change();
}
