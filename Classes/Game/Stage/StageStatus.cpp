/*
 * Leads from a spot to its battle through a chain of checks and callbacks. A tap on an enemy
 * checks the deck and the energy, plays the team's story and opens the confirming popup. Its start
 * button sends a request, and only the answer to that starts the battle. The chosen enemy travels
 * in m_data, which has to be filled before the popup opens, while the deck is read from the strip
 * when it is needed. What the battle reports goes on to the owner.
 */
#include "Game/Stage/StageStatus.h"

#include <algorithm>

#include "Game/Battle/Spot.h"
#include "Game/Battle/Teams.h"
#include "Game/Records/PlayerRecords.h"
#include "Game/Request.h"
#include "Game/ScreenStack.h"
#include "Game/Stage/EnemyRow.h"
#include "Game/Stage/EnergyRecovery.h"
#include "Game/Stage/StageSpotPopup.h"
#include "System/MasterData.h"
#include "System/TimeUtils.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"

namespace {

/// Why the deck cannot be sent against that team, however much energy there is; empty when it can.
std::string sortieRefusal(const UserDeckData::Deck& deck, const Row& team) {
    // An empty string stands for a free slot, so only filled slots count as members.
    const auto members = std::ranges::count_if(deck, [](const std::string& slot) { return !slot.empty(); });
    const int limit = convertInteger(team, "num_max");
    const int cost = convertInteger(team, "cost");
    if (members == 0) return "デッキに出撃するヲタが居ません";
    if (limit < members) return sret("最大出撃数が%d人なので\n%d人以下にしてください", limit, limit);
    // This compares the maximum, which recovery cannot raise. With a cost of 25, a maximum of 20
    // is refused here; a maximum of 30 with 10 left passes and leads to the recovery offer in
    // sortieCheck().
    if (playerRecords().getEnergyMax() < cost) {
        return sret("最大行動力が%d以上無いと\n出撃できません。\nユーザーレベルを上げてください。", cost);
    }
    return {};
}

void showRefusal(const std::string& message) {
    auto& dialog = screens().openDialog<Popup>();
    dialog.Setting(Popup::NUM::One, "出撃確認", message, "戻る", "", {}, {});
    // Bound after Setting() because the action needs the dialog itself in order to close it.
    onRelease(dialog.at<Button>("popup/num_0/button_0"), Se::Button, [&dialog] { dialog.close(); });
}

}  // namespace

void StageStatus::Setting(const StageData& data) {
    m_data = data;
    setName("対戦確認");
    loadMenu("StageStatus.csb");
    // Needs the loaded layout, and has to come before any tap on an enemy, since sortieCheck()
    // asks the strip for its deck.
    m_decks.setUp(at<ListView>("up_deck/deck_list"), menu());
    onRelease(passThrough(at<Button>("close_button")), Se::Button, [this] { close(); });
    showSpot();
    m_progress.refresh();
    change();
}

void StageStatus::update(float) {
    if (m_progress.refresh()) change();
}

void StageStatus::showSpot() {
    const Row& spot = masterRow("spot", m_data.spot);
    at<Text>("status_frame/name").setString(convertString(spot, "name"));
    at<Text>("status_frame/spot_description").setString(convertString(spot, "description"));
    at<Sprite>("status_frame/icon").setTexture(sret("menu_spot_%03d.png", convertInteger(spot, "img_id")));
}

void StageStatus::change() {
    auto& list = at<ListView>("down_deck/deck_list");
    passThrough(list);
    list.removeAllItems();
    std::vector<int> enemies = m_progress.enemiesMet(m_data.stage, m_data.spot);
    // enemiesMet() ends with the enemy to fight next, so reversing puts that one on top. Beaten
    // enemies stay below it and can be chosen again.
    std::ranges::reverse(enemies);
    for (int enemy : enemies) {
        Node& line = loadLayout("PopupDeckLine.csb");
        line.setName(sret("enemy_%d", enemy));
        list.appendWrapped(line);
        showEnemyRow(line, enemy, m_progress.isClear(m_data.stage, m_data.spot, enemy));
        onTap(passThrough(line.at<Button>("bg/all_button")), Se::Button, [this, enemy] { sortieCheck(enemy); });
    }

    const int percent = m_progress.completion(m_data.stage, m_data.spot);
    at<Text>("status_frame/percent").setString(sret("%d%%", percent));
    at<LoadingBar>("status_frame/percent_guage").setPercent(static_cast<float>(percent));
    at("clear").setVisible(m_progress.isSpotPassed(m_data.stage, m_data.spot));
}

void StageStatus::sortieCheck(int enemy) {
    const Row& team = masterRow("spot_enemy", enemy);
    const std::string refusal = sortieRefusal(playerRecords().getDeck().decks[m_decks.deck()], team);
    const int cost = convertInteger(team, "cost");
    // A refusal comes first, so that recovery is not offered for a sortie that more energy could
    // not make possible. The story waits until both checks have passed.
    if (!refusal.empty()) {
        showRefusal(refusal);
    } else if (playerRecords().getUserData().userEnergy < cost) {
        offerEnergyRecovery(cost);
    } else {
        afterStory(team, [this, enemy] { StageSpotPopupStart(enemy); });
    }
}

void StageStatus::StageSpotPopupStart(int enemy) {
    const Row& team = masterRow("spot_enemy", enemy);
    m_data.spotEnemy = enemy;
    m_data.e_d = convertIntegerList(team, "e_d");
    m_data.e_c = convertIntegerList(team, "e_c");
    // Taken before the battle, so it tells whether this team had been beaten earlier, not how the
    // coming fight ends.
    m_data.cleared = m_progress.isClear(m_data.stage, m_data.spot, enemy);

    auto& popup = screens().openDialog<StageSpotPopup>();
    // The popup does not close on the press. It stays up while the request runs, and
    // stageStartAfter() closes it, so the reference held by the action must stay valid until then.
    popup.Setting(m_data, sret("%sと対戦", convertString(team, "name")),
                  {.text = "対戦する",
                   .action = guarded([this, &popup] { stageStart(popup); }),
                   .sound = Se::Decide,
                   .closes = false});
}

void StageStatus::stageStart(StageSpotPopup& popup) {
    // The date window sent to the server is that of the stage's type, not of the stage itself.
    const Row& type = masterRow("stage_type", convertInteger(masterRow("stage", m_data.stage), "type"));
    RequestJson json;
    // "energy" carries the team's cost, not what the player has left.
    json.addQuoted("energy", convertInteger(masterRow("spot_enemy", m_data.spotEnemy), "cost"))
        .addQuoted("sttime", changeDateTime(convertString(type, "start_day_time")))
        .addQuoted("endtime", changeDateTime(convertString(type, "end_day_time")))
        .add("lgtime", currentTime())
        .add("stage", m_data.stage)
        // The server judges an event's days on the device's calendar, as the event list does.
        .add("utc_offset", utcOffset());
    sendScript(popup, "stage_start.js", json, guarded([this, &popup](const Json&) { stageStartAfter(popup); }));
}

void StageStatus::stageStartAfter(StageSpotPopup& popup) {
    // Runs only once the server has answered. m_data supplies stage, spot, enemy and drops, and
    // fixStageData() the two teams.
    Spot& battle = Spot::start(m_data, fixStageData());
    popup.close();
    battle.setEndReport(guarded([this](StageOpened kind, int value) { relayReport(kind, value); }));
}

BattleData StageStatus::fixStageData() const {
    BattleData record;
    setDeckTeam(record, m_decks.deck());
    setEnemyTeam(record, m_data.spotEnemy);
    return record;
}

void StageStatus::relayReport(StageOpened kind, int value) {
    // The owner is told first and the screen closes last. After NextEnemy it stays open, and
    // update() adds the new enemy when the records change.
    if (m_onReport) m_onReport(kind, value);
    if (kind != StageOpened::NextEnemy) close();
}
