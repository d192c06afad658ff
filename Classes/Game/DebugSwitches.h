// The switches of the debug menu. It stores two more, which this build never obeys.
#pragma once

class DebugSwitches {
public:
    /// A stage battle can be won with a tap on its result at once.
    bool getStageForceClear() const { return m_stageForceClear; }
    void setStageForceClear(bool forced) { m_stageForceClear = forced; }

    static bool isForceAnime() { return false; }
    static bool isForceStage() { return false; }
    static void setForceAnime(bool forced);
    static void setForceStage(bool forced);

private:
    bool m_stageForceClear = false;
};

/// The running game's switches. They live as long as the game manager.
DebugSwitches& debugSwitches();
