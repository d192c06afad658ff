/*
 * Shows the battle menu, with switches for automatic play and double speed and a way to surrender.
 * The switches live in the local store, which the battle reads for itself, so only a change of
 * automatic play and a surrender are reported back, through callbacks. open wraps these in the
 * battle's guard, because the menu may still be there when the battle is gone.
 */
#include "Game/Battle/BattlePopup.h"

#include "Game/AnimeSpeed.h"
#include "Game/Battle/Battle.h"
#include "Game/ScreenStack.h"
#include "System/UserDefaultCache.h"

namespace {

/// Returns the new value.
bool flipSwitch(const std::string& key) {
    const bool on = !localStore().getBoolForKey(key);
    localStore().setBoolForKey(key, on);
    return on;
}

void showSwitch(const Node& button, const std::string& key) {
    const bool on = localStore().getBoolForKey(key);
    button.at<Text>("title").setString(on ? "ON" : "OFF");
    button.at("lit").setVisible(on);
}

}  // namespace

BattlePopup& BattlePopup::open(Battle& battle) {
    const auto autoChanged = [&battle] {
        // beginHand looks at the switch only when the phase starts, so turning it on in the middle
        // has to start the player's moves here.
        if (battle.isHandState(kPlayer) && battle.isAutoBattle()) battle.turn_ai(kPlayer, AiType::Create);
    };
    auto& popup = screens().openDialog<BattlePopup>();
    popup.Setting(battle.isAutoBattleUI(), battle.guarded(autoChanged), battle.getCondText(),
                  battle.guarded([&battle] { battle.battleForceEnd(); }));
    return popup;
}

void BattlePopup::Setting(bool showAuto, Callback autoChanged, const std::string& condition, Callback onSurrender) {
    notify("バトルメニュー", condition,
           {.text = "降参する", .action = [this, onSurrender] { confirmSurrender(onSurrender); }, .closes = false});

    at("auto").setVisible(showAuto);
    // Without the automatic switch the remaining one moves to the middle.
    if (!showAuto) at("baisoku").setX(menu().size().width / 2);
    onPress(at<Button>("auto/button"), Se::Decide, [autoChanged = std::move(autoChanged)] {
        flipSwitch(kAutoBattleKey);
        autoChanged();
    });
    onPress(at<Button>("baisoku/button"), Se::Decide, [] { setAnimeSpeed(flipSwitch(kDoubleSpeedKey)); });
    onRelease(at<Button>("close_button"), Se::Button, [this] { close(); });
    // Sets the labels before the first frame is drawn.
    update(0);
}

void BattlePopup::update(float) {
    showSwitch(at("auto/button"), kAutoBattleKey);
    showSwitch(at("baisoku/button"), kDoubleSpeedKey);
}

void BattlePopup::confirmSurrender(const Callback& onSurrender) {
    const auto surrender = guarded([this, onSurrender] {
        // The battle is told before close, which may end this popup.
        onSurrender();
        close();
    });
    showDialog("降参確認", "降参しますか?", {"キャンセル"}, {"降参", surrender, Se::Decide});
}
