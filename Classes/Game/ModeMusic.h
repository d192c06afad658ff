// The music of the game's mode: the title's on the title screen, the main theme on every other. A screen that plays
// music of its own starts this again when it is done, through `modeMusic().play()`.
#pragma once

class LoginSession;

class ModeMusic {
public:
    enum class Tune { None, Title, Main };

    explicit ModeMusic(LoginSession& session) : m_session(session) {}

    /// What `play` starts from now on. The game manager sets it with each mode.
    void setTune(Tune tune) { m_tune = tune; }
    Tune tune() const { return m_tune; }
    /// Starts the tune from its beginning. The title's also ends the login session, which the title starts again.
    void play();
    void stop();

private:
    LoginSession& m_session;
    Tune m_tune = Tune::None;
};

/// The running game's music. It lives as long as the game manager.
ModeMusic& modeMusic();
