/*
 * Holds one static table of pointers and hands out its parts as references. An InstalledGame fills
 * the table on construction and empties it on destruction; it copies pointers only, so the parts
 * must outlive it. The accessors share one null check, which prints the part's name and aborts.
 */
#include "Game/RunningGame.h"

#include <cstdio>
#include <cstdlib>

#include "Game/DebugSwitches.h"
#include "Game/FooterHold.h"
#include "Game/LoginSession.h"
#include "Game/ModeMusic.h"
#include "Game/Records/PlayerRecords.h"
#include "Game/ScreenStack.h"
#include "Game/TutorialCourse.h"
#include "Game/TutorialState.h"
#include "System/ScreenHost.h"

namespace {

RunningGame s_running;
bool s_installed = false;

template <class Part>
Part& installed(Part* part, const char* name) {
    if (!part) {
        std::fprintf(stderr, "No running game holds %s.\n", name);
        std::abort();
    }
    return *part;
}

}  // namespace

InstalledGame::InstalledGame(const RunningGame& running) {
    // A second table would overwrite the first, and whichever destructor ran first would then
    // empty it for both.
    if (s_installed) {
        std::fprintf(stderr, "A second game was started while one runs.\n");
        std::abort();
    }
    s_installed = true;
    s_running = running;
    ScreenHost::setInstance(running.host);
}

InstalledGame::~InstalledGame() {
    ScreenHost::setInstance(nullptr);
    s_running = {};
    s_installed = false;
}

// Judged by the manager alone: false when a test installs only the parts, though their accessors
// work.
bool isGameRunning() {
    return s_running.game != nullptr;
}

GameManager& game() {
    return installed(s_running.game, "the game manager");
}

PlayerRecords& playerRecords() {
    return installed(s_running.records, "the player's records");
}

ScreenStack& screens() {
    return installed(s_running.screens, "the screens");
}

TutorialState& tutorialState() {
    return installed(s_running.tutorial, "the tutorial");
}

TutorialCourse& tutorialCourse() {
    return installed(s_running.course, "the first course");
}

FooterHold& footerHold() {
    return installed(s_running.footer, "the footer");
}

LoginSession& loginSession() {
    return installed(s_running.session, "the login session");
}

ModeMusic& modeMusic() {
    return installed(s_running.music, "the music");
}

DebugSwitches& debugSwitches() {
    return installed(s_running.debug, "the debug switches");
}
