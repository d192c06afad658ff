#include "Game/RunningGame.h"

#include "Game/LoginSession.h"
#include "Game/Records/PlayerRecords.h"
#include "Game/ScreenStack.h"
#include "Game/TutorialState.h"

namespace {

RunningGame s_running;

}  // namespace

void setRunningGame(const RunningGame& running) {
    s_running = running;
}

PlayerRecords& playerRecords() {
    return *s_running.records;
}

ScreenStack& screens() {
    return *s_running.screens;
}

TutorialState& tutorialState() {
    return *s_running.tutorial;
}

LoginSession& loginSession() {
    return *s_running.session;
}
