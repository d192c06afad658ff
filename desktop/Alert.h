// The host's alert: a dialog on the director's overlay, drawn without any of the game's layouts.
// Its nodes are "alert/panel/title", "alert/panel/message" and "alert/panel/button_0" to "button_2".
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace desktop {

/// The buttons' texts by their number; the first is always there.
using AlertButtons = std::array<std::optional<std::string>, 3>;

/// `onPress` (it may be empty) gets the number of the button, after which the alert is gone.
void openAlert(const std::string& title, const std::string& message, const AlertButtons& buttons,
               std::function<void(int)> onPress);

bool isAlertOpen();

}  // namespace desktop
