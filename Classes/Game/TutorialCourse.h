// What each step of the first course shows: the name entry, the two opening stories, the scripted battle, and then
// the screens that the later steps lead to. A screen whose step the player has done advances it and calls
// `tutorialMain` again; the mode switch calls it for the tutorial's own mode.
#pragma once

class ModeSwitch;
class ScreenStack;
class TutorialState;

class TutorialCourse {
public:
    TutorialCourse(TutorialState& tutorial, ScreenStack& screens, ModeSwitch& modes)
        : m_tutorial(tutorial), m_screens(screens), m_modes(modes) {}

    /// Shows what belongs to the current step.
    void tutorialMain();

private:
    TutorialState& m_tutorial;
    ScreenStack& m_screens;
    ModeSwitch& m_modes;
};

/// The running game's first course. It lives as long as the game manager.
TutorialCourse& tutorialCourse();
