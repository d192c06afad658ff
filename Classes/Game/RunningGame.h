// The one table of the running game: the manager, reached through `game()`, and its parts, through `playerRecords()`,
// `screens()`, `tutorialState()`, `tutorialCourse()`, `footerHold()`, `loginSession()`, `modeMusic()` and
// `debugSwitches()`, which their own headers declare, and the screen host that `System` reaches through `screenHost()`.
// The game manager installs its own for as long as it lives, and a test may install the parts alone. Asking for one
// that is not installed stops the program with its name, rather than reading a null reference.
#pragma once

class DebugSwitches;
class FooterHold;
class GameManager;
class LoginSession;
class ModeMusic;
class PlayerRecords;
class ScreenHost;
class ScreenStack;
class TutorialCourse;
class TutorialState;

struct RunningGame {
    GameManager* game = nullptr;
    PlayerRecords* records = nullptr;
    ScreenStack* screens = nullptr;
    TutorialState* tutorial = nullptr;
    TutorialCourse* course = nullptr;
    FooterHold* footer = nullptr;
    LoginSession* session = nullptr;
    ModeMusic* music = nullptr;
    DebugSwitches* debug = nullptr;
    ScreenHost* host = nullptr;
};

/// Holds the table for as long as it lives, and empties it afterwards. One at a time.
class InstalledGame {
public:
    explicit InstalledGame(const RunningGame& running);
    ~InstalledGame();
    InstalledGame(const InstalledGame&) = delete;
    InstalledGame& operator=(const InstalledGame&) = delete;
};

/// Whether a game runs. What can outlive it, such as a page freed as the program ends, asks before it reaches in.
bool isGameRunning();
