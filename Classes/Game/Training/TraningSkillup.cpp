/*
 * Lets the player choose ability steps and previews the strength that they would give. The chosen
 * steps are counted in `m_plusCount`, from which `strengthAfter` works out the target; `update`
 * moves the shown numbers towards it. `decide` turns the difference into a `TraningResultData` and
 * hands it to the confirming popup. During the training tutorial the sub-step number decides which
 * story is told and whether the screen can be closed.
 */
#include "Game/Training/TraningSkillup.h"

#include <algorithm>

#include "Game/Records/CharaStats.h"
#include "Game/ScreenStack.h"
#include "Game/Story/StoryStarts.h"
#include "Game/Training/TraningChara.h"
#include "Game/Training/TraningCosts.h"
#include "Game/TutorialState.h"
#include "System/Easing.h"
#include "System/Log.h"
#include "System/MasterData.h"
#include "engine/scene/Director.h"

namespace {

constexpr int kLevelRow = 0;
constexpr int kTopAbilityLevel = 99;

/// The training tutorial's sub-steps, and the stories (with highlights of the same number) told at them.
constexpr int kAtAbilityButton = 6;
constexpr int kAtAbilityRows = 7;
constexpr int kAbilityButtonFocus = 34;
constexpr int kRowsStory = 44;
constexpr int kConfirmStory = 45;

// The sub-step moves on when the story calls back, not when it starts, so checks of the number
// still see the old one while it is told.
void guide(Node& tutorial, int story) {
    tutorialState().setFocus(tutorial, story);
    storyTutorialStart(story, [](int) { tutorialState().addSubTutorial(); });
}

/// `target` decides the colours while `after` is still on its way there.
void showStrength(const Node& status, Strength before, Strength after, Strength target) {
    showChange(status, "param_lv", before.level, after.level, target.level > before.level);
    showChange(status, "param_atk", before.atk, after.atk, target.atk > before.atk);
    showChange(status, "param_hp", before.hp, after.hp, target.hp > before.hp);
}

}  // namespace

void TraningPopup::Setting(int masterId, Strength before, Strength after, TouchHandler confirm) {
    Popup::Setting(NUM::Two, "能力UPしますか?", "", "閉じる", "能力UP", handlerFor({}), std::move(confirm));
    at<Text>("status/name").setString(convertString(masterRow("chara", masterId), "name"));
    // The target equals the new strength here, as the popup shows final numbers without easing.
    showStrength(at("status"), before, after, after);
    addTraningChara(at("chara"), masterId);

    if (!tutorialState().isTutorialTraning()) return;
    // The story belongs to sub-step 7 alone, but the tutorial layer and its button, which starts a
    // story again, stay for the whole tutorial.
    if (tutorialState().getSubTutorial() == kAtAbilityRows) guide(at("tutorial"), kConfirmStory);
    onTap(passThrough(at<Button>("tutorial/tutorial_button")), Se::Button, [] { storyTutorialReStart(); });
    at("tutorial").setVisible(true);
}

void TraningSkillup::Setting(const std::string& charaId) {
    m_charaId = charaId;
    // Set before the rows are gathered, since it limits them to the first one, and `getNextExp`
    // reads it too.
    m_inTutorial = tutorialState().isTutorialTraning();
    std::vector<std::string> names;
    for (const auto& [id, row] : masterTable("traning_lvup")) {
        if (!m_inTutorial || id == kLevelRow) names.push_back(convertString(row, "name"));
    }
    setUp("TraningSkillup.csb", names, Se::None);
    addTraningChara(at("chara"), chara().masterId);
    // Starting from the present strength keeps the numbers from counting up from zero when the
    // screen opens.
    m_shownAfter = strengthNow();
    gameLog("TraningSkillup::Setting");
    update(0);

    if (m_inTutorial && tutorialState().getSubTutorial() == kAtAbilityButton) {
        tutorialState().nonFocus(kAbilityButtonFocus);
        guide(at("tutorial"), kRowsStory);
    }
    at("tutorial").setVisible(m_inTutorial);
}

void TraningSkillup::update(float) {
    // Looked at on each update, because the sub-step changes while the screen is open.
    at("close_button").setVisible(!m_inTutorial || tutorialState().getSubTutorial() != kAtAbilityRows);
    const Strength target = strengthAfter();
    // The numbers ease on every third frame, so their pace follows the frame count and not the
    // seconds passed.
    if (engine::Director::instance().frameCounter() % 3 == 0) {
        for (int Strength::*value : {&Strength::level, &Strength::atk, &Strength::hp}) {
            m_shownAfter.*value = easeShownNumber(m_shownAfter.*value, target.*value);
        }
    }
    showStrength(at("status"), strengthNow(), m_shownAfter, target);
}

// The character's level is counted from 0 in its row and shown from 1: a maximum of 50 gives 49
// here, and `levelText` writes "Lv.1 / 50" at the start.
int TraningSkillup::topLevel(int row) const {
    return row == kLevelRow ? charaMaxLevel(chara().masterId) - 1 : kTopAbilityLevel;
}

// In the tutorial the first character level is free; from the second on, the usual cost applies.
ParamValues TraningSkillup::getNextExp(int row, int level) const {
    const bool onTheHouse = m_inTutorial && row == kLevelRow && level == 0;
    return onTheHouse ? ParamValues{} : abilityStepCost(row, level);
}

std::string TraningSkillup::levelText(int row, int level) const {
    if (row == kLevelRow) return sret("Lv.%d / %d", level + 1, topLevel(row) + 1);
    return level > 0 ? sret("Lv.%d", level) : "";
}

Strength TraningSkillup::strengthNow() const {
    const UserCharaData trainee = chara();
    return {trainee.level, trainee.getAtk(), trainee.getHp()};
}

Strength TraningSkillup::strengthAfter() const {
    UserCharaData trainee = chara();
    int level = trainee.level;
    // The first row's steps must be on `trainee` before its attack and HP are read at the end. The
    // level returned is summed separately, as each row's "level" column times its steps: from 5,
    // three steps of a row with 1 give 8.
    trainee.level += m_plusCount[kLevelRow];
    for (int row = 0; row < std::ssize(m_plusCount); ++row) {
        trainee.abilityLevels[row] += m_plusCount[row];
        level += convertInteger(masterRow("traning_lvup", row), "level") * m_plusCount[row];
    }
    return {level, trainee.getAtk(), trainee.getHp()};
}

void TraningSkillup::decide() {
    const Strength before = strengthNow();
    const Strength after = strengthAfter();
    TraningResultData result;
    std::ranges::copy(m_plusCount, result.skillLvUp.begin());
    result.levelUp = after.level - before.level;
    result.atkUp = after.atk - before.atk;
    result.hpUp = after.hp - before.hp;

    auto& dialog = screens().openDialog<TraningPopup>();
    // The focus on the rows is taken away before `Setting` may put it on the popup.
    if (m_inTutorial) tutorialState().nonFocus(at("tutorial"), kRowsStory);
    dialog.Setting(chara().masterId, before, after, confirmation(dialog, result));
}
