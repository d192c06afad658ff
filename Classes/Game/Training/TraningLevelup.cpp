/*
 * Lets the player add steps to the character's menus and confirm them in a popup. Setting reads
 * the menus and their stored levels; update then redraws each slot from the current record plus
 * m_plusCount, with the shown numbers trailing behind. decide packs the steps into a
 * TraningResultData, which goes into the popup's confirm handler.
 */
#include "Game/Training/TraningLevelup.h"

#include <algorithm>

#include "Game/ScreenStack.h"
#include "Game/Training/TraningCosts.h"
#include "Game/Training/TraningRules.h"
#include "System/Easing.h"
#include "System/Log.h"
#include "System/MasterData.h"
#include "engine/scene/Director.h"

namespace {

const std::string& menuName(int traningId) {
    return convertString(masterRow("traning", traningId), "name");
}

void showMenuLevel(const Node& status, int slot, int traningId, int before, int after, bool rises) {
    Node& entry = status.at(sret("lv_menu_%d", slot));
    entry.setVisible(true);
    entry.at<Text>("name").setString(menuName(traningId));
    showChange(entry, "param", before + 1, after + 1, rises);
}

}  // namespace

// levelsAfter needs one entry for each of the character's menus, in slot order and counted from 0
// like the stored levels.
void TraningLvupPopup::Setting(const UserCharaData& chara, const std::vector<int>& levelsAfter,
                               const ParamValues& paramsLeft, TouchHandler confirm) {
    Popup::Setting(NUM::Two, "特訓LvUp確認", "", "閉じる", "特訓LvUp", handlerFor({}), std::move(confirm));
    for (int k = 0; k < UserCharaData::kParamCount; ++k) {
        auto& icon = at<Sprite>(sret("traning_param/param_%d", k));
        icon.setTexture(sret("traning/inmenu_%d.png", k));
        icon.at<Text>("param").setString(sret("%d", paramsLeft[k]));
    }
    const std::vector<int> menus = traningMenus(chara.masterId);
    for (int slot = 0; slot < std::ssize(menus); ++slot) {
        const int before = chara.getTraningLv(slot);
        showMenuLevel(at("status_0"), slot, menus[slot], before, levelsAfter[slot], levelsAfter[slot] != before);
    }
}

void TraningLevelup::Setting(const std::string& charaId) {
    m_charaId = charaId;
    m_menus = traningMenus(chara().masterId);
    std::vector<std::string> names;
    for (int slot = 0; slot < std::ssize(m_menus); ++slot) {
        names.push_back(menuName(m_menus[slot]));
        // Starting from the stored level means that nothing moves until a step is chosen.
        // update(0) below indexes this list by slot, so it must be filled first.
        m_shownAfter.push_back(chara().getTraningLv(slot));
    }
    setUp("TraningLvup.csb", names, Se::Button);
    gameLog("TraningLevelup::Setting");
    update(0);
}

void TraningLevelup::update(float) {
    const UserCharaData trainee = chara();
    for (int slot = 0; slot < std::ssize(m_menus); ++slot) {
        const int before = trainee.getTraningLv(slot);
        int& after = m_shownAfter[slot];
        // The number moves on every fifth frame only. With a stored level of 3 and 2 steps chosen
        // it heads for 5, which is drawn as 6. The rise itself is flagged at once, as it depends
        // on m_plusCount.
        if (engine::Director::instance().frameCounter() % 5 == 0)
            after = easeShownNumber(after, before + m_plusCount[slot]);
        showMenuLevel(at("status"), slot, m_menus[slot], before, after, m_plusCount[slot] > 0);
    }
}

ParamValues TraningLevelup::getNextExp(int slot, int level) const {
    return menuStepCost(m_menus[slot], level);
}

void TraningLevelup::decide() {
    TraningResultData result;
    // Slots without a step stay 0. m_plusCount must not hold more entries than menuLvUp.
    std::ranges::copy(m_plusCount, result.menuLvUp.begin());
    // What will be bought, not what is shown: the shown levels may still be catching up.
    std::vector<int> levelsAfter = m_plusCount;
    // The list starts as the steps alone, so 2 steps on a stored level of 3 give 5.
    for (int slot = 0; slot < std::ssize(m_menus); ++slot) levelsAfter[slot] += chara().getTraningLv(slot);

    auto& dialog = screens().openDialog<TraningLvupPopup>();
    dialog.Setting(chara(), levelsAfter, paramsLeft(), confirmation(dialog, result));
}
