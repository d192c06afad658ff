/*
 * Shows the switches for music and effects, whose state lives in the device's store alone. A press
 * flips the stored value and update() draws both buttons from it, so no member has to be kept in
 * step.
 */
#include "Game/Menu/OptionPopup.h"

#include "System/AudioManager.h"
#include "System/UserDefaultCache.h"

namespace {

/// A setting's key in the store is also the name of its node.
constexpr const char* kMusic = "bgm";
constexpr const char* kEffects = "se";

bool isOn(const char* setting) {
    // A setting that was never stored counts as on.
    return localStore().getBoolForKey(setting, true);
}

void flip(const char* setting) {
    localStore().setBoolForKey(setting, !isOn(setting));
}

}  // namespace

void OptionPopup::Setting(NUM buttons, const std::string& title, const std::string& message, const std::string& text0,
                          const std::string& text1, TouchHandler handler0, TouchHandler handler1,
                          const ColorList& colors) {
    Popup::Setting(buttons, title, message, text0, text1, std::move(handler0), std::move(handler1), colors);
    onPress(at<Button>("bgm/button"), Se::Decide, [] {
        // Must come before the flip, as it tests the old state: music that was on goes to volume
        // 0.
        AudioManager::getInstance()->setBackgroundMusicVolume(isOn(kMusic) ? 0.0f : 1.0f);
        flip(kMusic);
    });
    onPress(at<Button>("se/button"), Se::Decide, [] { flip(kEffects); });
    // Draws the stored state at once, before any press.
    update(0);
}

void OptionPopup::update(float) {
    for (const char* setting : {kMusic, kEffects}) {
        auto& button = at(setting).at<Button>("button");
        button.at<Text>("title").setString(isOn(setting) ? "ON" : "OFF");
        button.setTexture(isOn(setting) ? "option_on.png" : "option_off.png");
    }
}
