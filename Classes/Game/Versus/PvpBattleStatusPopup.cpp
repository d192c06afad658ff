/*
 * Setting fills the popup from the caller's texts and callbacks, and writes the season's rules
 * once if the battle is for rank. The rank panel is different: every update rewrites it from the
 * player's current record, so a result that comes in while the popup is open shows without a new
 * Setting.
 */
#include "Game/Versus/PvpBattleStatusPopup.h"

#include "Game/Battle/Teams.h"
#include "Game/Records/PlayerRecords.h"
#include "Game/Versus/Ranks.h"
#include "System/MasterData.h"
#include "engine/ui/ListView.h"

void PvpBattleStatusPopup::Setting(bool isRank, const std::string& title, const std::string& message, Callback onDecide,
                                   Callback onClose) {
    m_isRank = isRank;
    notify(title, message, {.text = "対戦する", .action = std::move(onDecide), .sound = Se::Decide, .closes = false});
    if (isRank) showSeason();
    onRelease(at<Button>("close_button"), Se::Button, [this, onClose = std::move(onClose)] {
        onClose();
        close();
    });
    m_decks.setUp(at<ListView>("up_deck/deck_list"), menu());
    update(0);
}

void PvpBattleStatusPopup::showSeason() {
    const Row& season = seasonRules();
    const int mostMembers = convertInteger(season, "num_max");
    at<Text>("rule/cond/description").setString(winConditionText(season));
    // A limit as high as a full deck restricts nothing, so it reads as none instead of a number.
    at<Text>("rule/num/num").setString(mostMembers == BattleData::kMembers ? "なし" : sret("%d", mostMembers));
    at<Text>("pvp_rank/end_time").setString(sret("開催期間: %s まで", convertString(season, "end_day_time")));
    at("pvp_rank").setVisible(true);
}

void PvpBattleStatusPopup::update(float) {
    if (!m_isRank) return;
    const UserData& user = playerRecords().getUserData();
    at<Sprite>("pvp_rank/rank").setTexture(rankPicture(user.userRank));
    at<Text>("pvp_rank/rank_text").setString(rankRecordText(user));

    // The next rank needs both a way out of the current one and a row of its own. With 10 rows,
    // rank 8 can point to 9, but rank 9 cannot, as 10 < 10 is false.
    const bool canRise = winsToLeave(user.userRank) && user.userRank + 1 < masterCount("pvp_rank");
    at("pvp_rank/rank_text_title").setVisible(canRise);
    at("pvp_rank/next_rank").setVisible(canRise);
    if (canRise) at<Sprite>("pvp_rank/next_rank").setTexture(rankPicture(user.userRank + 1));
}
