/*
 * Lists the character's outings and starts the battle of the one chosen. Setting builds a line for
 * each id in the out list; a tap goes through onOutButton, which checks the energy and asks, to
 * outExec, which pays and opens the battle. Both callbacks should be set before a line can be
 * tapped.
 */
#include "Game/Training/TraningOut.h"

#include <algorithm>

#include "Game/Battle/Teams.h"
#include "Game/Records/CharaStats.h"
#include "Game/Records/PlayerRecords.h"
#include "Game/ScreenStack.h"
#include "Game/Training/TraningBattle.h"
#include "Game/Training/TraningRewardText.h"
#include "System/Log.h"
#include "System/MasterData.h"
#include "System/Popup.h"
#include "engine/ui/ListView.h"

void TraningOut::Setting(const std::string& charaId) {
    loadMenu("TraningOutPopup.csb");
    m_charaId = charaId;
    onRelease(at<Button>("return_button"), Se::Button, [this] { close(); });
    const std::vector<int> outIds = playerRecords().getCharaData(charaId).getOutList();
    at("ng_out").setVisible(outIds.empty());
    for (const int outId : outIds) addLine(outId);
    gameLog("TraningOut::Setting");
}

void TraningOut::addLine(int outId) {
    const Row& outing = masterRow("traning_out", outId);
    const Row& spot = outingSpot(outId);
    const Row& team = masterRow("spot_enemy", convertInteger(outing, "spot_enemy_id"));
    // A rank outside the table takes the nearest name: -1 shows the first, and one past the end
    // shows the last.
    const int rank = std::clamp<int>(convertInteger(outing, "rank"), 0, s_rank_name.size() - 1);

    Node& line = loadLayout("TraningOutLine.csb");
    line.setName("line");
    line.at<Text>("name").setString(convertString(spot, "name"));
    showOutingRewards(line.at<Text>("clear_item"), outing);
    line.at<Sprite>("icon").setTexture(sret("menu_spot_%03d.png", convertInteger(spot, "img_id")));
    line.at<Text>("cond").setString(sret("勝利条件: %s", winConditionText(team)));
    line.at<Text>("rank").setString(s_rank_name[rank]);
    onTap(line.at<Button>("out_button"), Se::Button, [this, outId] { onOutButton(outId); });
    at<ListView>("list").appendWrapped(line);
}

void TraningOut::onOutButton(int outId) {
    // The record is read again at the tap, so energy spent since the list was built counts. Energy
    // equal to the cost is enough: 30 pays for 30.
    if (playerRecords().getCharaData(m_charaId).getTraningEnergy() <
        convertInteger(masterRow("traning_out", outId), "cost")) {
        showNotice("行動力不足", "行動力が足りなくて出撃できません。", {"OK"});
    } else {
        showDialog("出撃確認", sret("%sに出撃しますか？", convertString(outingSpot(outId), "name")), {"キャンセル"},
                   {"出撃する", guarded([this, outId] { outExec(outId); }), Se::Decide});
    }
}

void TraningOut::outExec(int outId) {
    screens().setHeaderEnable(false);
    screens().setFooterEnable(false);
    // An empty std::function throws when called, so costCallback must be set. It runs before the
    // battle is created.
    costCallback(outId);

    auto& battle = create<TraningBattle>();
    battle.setName("外出");
    screens().setBattle(battle);
    battle.Setting(m_charaId, outId, resultCallback);
    // Closing comes last because the steps above still use this screen's id and callbacks.
    close();
}
