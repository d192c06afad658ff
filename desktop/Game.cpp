/*
 * Makes AppDelegate the application that makeGame hands to its caller.
 */
#include "Game/AppDelegate.h"
#include "desktop/Runtime.h"

namespace desktop {

std::unique_ptr<engine::Application> makeGame() {
    return std::make_unique<AppDelegate>();
}

}  // namespace desktop
