// The player's session with the server: signing up or logging in, when it began, and the rank season it found.
// The game manager starts it and, once the records are merged, takes the player on.
#pragma once

#include <utility>

#include "System/EngineNames.h"

class PlayerRecords;

class LoginSession {
public:
    /// The answers of the sign-up and the login are merged into these.
    explicit LoginSession(PlayerRecords& records) : m_records(records) {}

    /// What a merged answer of `login()` leads to. The game manager sets it, to take the player home or on with the
    /// tutorial.
    void setLoginStart(Callback start) { m_loginStart = std::move(start); }
    /// Clears the screens, then signs up or logs in as below and goes on to the login start.
    void login();
    /// Signs up on a new device and logs in on any other; `onLoggedIn` runs once the answer is merged.
    void login(Callback onLoggedIn);
    /// Settles the season, which a sign-up leaves to find, and keeps it for the next login.
    void loginAfter();
    /// From the end of a login until the title is shown again.
    void begin();
    void end() { m_loggedIn = false; }
    bool isLoggedIn() const { return m_loggedIn; }
    /// When the session began, in the server's seconds.
    int loginTime() const { return m_loginTime; }

    /// The current season's row of "pvp_rank_rule", as found at login.
    int getPvpNowRank() const { return m_season; }
    static int getPvpNowRankCheck();
    /// Finds the season anew, and says whether it is another than at the last login.
    bool getPvpChange();

private:
    void signUp(Callback onLoggedIn);

    PlayerRecords& m_records;
    Callback m_loginStart;
    bool m_loggedIn = false;
    int m_loginTime = 0;
    int m_season = -1;
};

/// The running game's session. It lives as long as the game manager.
LoginSession& loginSession();
