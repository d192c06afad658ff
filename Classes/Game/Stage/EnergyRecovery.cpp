/*
 * Asks for a refill, checks the price against paid and free stones together, and has a server
 * script carry it out. The offer stays open meanwhile, since it owns the request and the callback
 * runs only while it is in the scene; the OK of the final notice closes it.
 */
#include "Game/Stage/EnergyRecovery.h"

#include "Game/Records/PlayerRecords.h"
#include "Game/Request.h"
#include "Game/ScreenStack.h"
#include "System/AdUtils.h"
#include "System/MasterData.h"
#include "System/Popup.h"
#include "System/TimeUtils.h"

namespace {

void costRecoverAfter(Popup& offer) {
    AdUtils::sendAdjustEvent("COST_RECOVER");
    playSe(Se::Recover);
    showNotice("行動力確認", "行動力を回復しました。", {"OK", offer.guarded([&offer] { offer.close(); })});
}

void costRecover(Popup& offer) {
    const int price = gameConstant("recover_point");
    if (playerRecords().getUserData().getPoint() < price) {
        showNotice("萌石確認", sret("萌石が%d個必要です。\n萌石が足りません。", price), {"キャンセル"});
        return;
    }
    // now_point is the paid count alone, without the free stones that the check above included.
    sendStoneScript(
        offer, "user_cost_recover.js",
        RequestJson().add("now_point", AdUtils::getPoint()).add("point", price).add("lgtime", currentTime()),
        [&offer](const Json&) { costRecoverAfter(offer); });
}

}  // namespace

void offerEnergyRecovery(int energyNeeded) {
    auto& offer = screens().openDialog<Popup>();
    // The refill button is silent because a successful refill plays its own sound.
    offer.ask("出撃確認",
              sret("行動力が%d必要です。\n萌石を%d消費して回復しますか？", energyNeeded, gameConstant("recover_point")),
              {"戻る"},
              {.text = "回復する", .action = [&offer] { costRecover(offer); }, .sound = Se::None, .closes = false});
}
