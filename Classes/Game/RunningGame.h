// Where the running game's records, screens, tutorial and login session are found, through `playerRecords()`,
// `screens()`, `tutorialState()` and `loginSession()`, which their own headers declare. The game manager fills it with
// its own for as long as it lives, so that neither they nor those who call them need anything of the manager.
#pragma once

class LoginSession;
class PlayerRecords;
class ScreenStack;
class TutorialState;

struct RunningGame {
    PlayerRecords* records = nullptr;
    ScreenStack* screens = nullptr;
    TutorialState* tutorial = nullptr;
    LoginSession* session = nullptr;
};

/// Empty while no game runs.
void setRunningGame(const RunningGame& running);
