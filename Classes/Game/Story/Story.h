// The player of story scenes. A scene's Lua script runs through once and queues commands; the player then works them
// off, stopping for taps, fades and choices. StoryScript.cpp holds the functions that scripts call.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "Game/Story/StoryEnd.h"
#include "System/Screen.h"

using StoryCmd = Callback;

class Story : public Screen {
public:
    /// Makes the story functions globals of the Lua state.
    static void register_func();

    /// `onEnd` gets the value of the last choice taken, or 0, while the story is still on screen.
    virtual void Setting(int storyId, StoryEnd onEnd, bool skippable);
    void update(float seconds) override;

    /// The script's file name, with "%03d" standing for the story id. Set it before Setting.
    std::string scriptFormat = "story_%03d.lua";

private:
    friend class StoryScript;

    /// The portraits, by the number in their node names.
    enum class Portrait { Left, Right, Center };
    static constexpr Portrait kPortraits[] = {Portrait::Left, Portrait::Right, Portrait::Center};
    /// The condition of a message that is shown whatever was chosen.
    static constexpr int kAlways = -1;

    struct Message {
        std::string name;
        int chara = 0;
        std::string text;
        int condition = kAlways;
    };

    struct Choice {
        std::string label;
        int value = 0;
    };

    // The queue.
    /// Runs the script, which queues the scene. False when the file could not be read or its top level failed; an
    /// error in `main` leaves what was queued before it, and still counts as loaded.
    bool useScript();
    void push(StoryCmd command) { m_incoming.push_back(std::move(command)); }
    /// Queues a wait until no tap, choice, fade or portrait move is pending.
    void Ready();
    void readyCheck();
    void delay(float seconds);
    void endScript();
    void CmdStop() { m_cmdStopped = true; }
    void CmdStart() { m_cmdStopped = false; }
    void mainCmd();
    void finish();

    // The commands.
    void messageCmd(Portrait speaker, const Message& message);
    void messageShown();
    void colorChangeCmd(const std::string& text, Color color, int condition);
    void textPointCmd(const std::string& text, Vec2 position, float seconds, int fontSize);
    void selectCmd(const std::vector<Choice>& choices);
    void bgCmd(int background);
    void allBgCmd(int background, Color tint);
    void blackOutCmd(float seconds);
    void blackInCmd(float seconds);
    void flashCmd();
    void windowCmd(float height, bool withBand);

    // The player's input.
    void wireButtons(bool skippable);
    void storyTap();
    void storyFast();
    void storySkip();
    void storyLogOpen();
    void storyLogClose();
    void advance();
    void selectChoice(int index, int value);
    void logPush(const std::string& name, const std::string& text);

    Sprite& portrait(Portrait which) const;
    void posReset();
    float getDescTime() const { return m_fast ? 0.01f : 0.04f; }
    bool applies(int condition) const { return condition == kAlways || condition == m_selectedIndex; }

    /// The story whose script is running, if any.
    static inline Story* s_scripted = nullptr;

    std::deque<StoryCmd> m_running;
    std::deque<StoryCmd> m_incoming;
    StoryEnd m_onEnd;
    std::string m_savedBgm;
    int m_storyId = 0;
    int m_selectedIndex = -1;
    int m_selectedValue = 0;
    bool m_cmdStopped = false;
    bool m_waitTap = false;
    bool m_textShown = false;
    bool m_selecting = false;
    bool m_endRequested = false;
    bool m_fast = false;
};
