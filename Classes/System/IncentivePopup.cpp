/*
 * Sets up an ordinary popup, then adds the reward's name and picture and starts the looping menu
 * animation.
 */
#include "System/IncentivePopup.h"

void IncentivePopup::Setting(const Reward& reward, NUM buttons, const std::string& suffix, const std::string& title,
                             const std::string& message, const std::string& text0, const std::string& text1,
                             TouchHandler handler0, TouchHandler handler1, const ColorList& colors) {
    Popup::Setting(buttons, title, message, text0, text1, std::move(handler0), std::move(handler1), colors);

    const std::string icon = reward.icon();
    // A reward without an icon counts as unknown: its name and suffix are blanked, the picture is
    // hidden and no texture is set.
    const bool known = !icon.empty();
    at<Text>("popup/name").setString(known ? reward.name() + suffix : "");
    at("icon").setVisible(known);
    if (known) at<Sprite>("icon").setTexture(icon);
    playMenu("loop", Loop::Yes);
}
