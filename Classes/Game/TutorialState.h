// Where the player stands in the first course and its side lessons, kept in the local store, and the highlights that
// point at what to touch next. What each step shows is the first course's, `TutorialCourse::tutorialMain`.
#pragma once

#include "System/EngineNames.h"

class PlayerRecords;

/// The steps of the first course, each named after what it shows. They are stored and reported by number.
enum TutorialStep : int {
    kTutorialName = 0,
    kTutorialPrologue = 1,
    kTutorialMeeting = 2,
    kTutorialBattle = 3,
    kTutorialHome = 4,
    kTutorialGacha = 5,
    kTutorialDeck = 6,
    kTutorialTraning = 7,
    kTutorialStage = 8,
    kTutorialFinished = 9,
};

class TutorialState {
public:
    /// The training lesson asks the records whether the hero was ever raised.
    explicit TutorialState(const PlayerRecords& records) : m_records(records) {}

    /// Reads the step back from the store, and takes the root layout, "MainScene.csb", for its overlay.
    void attach(Node& root);

    int getTutorial() const { return m_step; }
    bool isTutorialFinished() const { return m_step == kTutorialFinished; }
    void setTutorial(int step);
    void addTutorial();
    /// The progress inside the current step; it is not saved.
    int getSubTutorial() const { return m_subStep; }
    void addSubTutorial() { ++m_subStep; }
    /// Advances the step (`main`) or the sub-step, if the tutorial stands exactly there.
    void tutorialMove(int step, int subStep, bool main);
    bool getTutorialEtc(int number) const;
    void startTutorialEtc(int /*number*/) { m_extraSubStep = 0; }
    void endTutorialEtc(int number);

    /// Whether the training mode's own tutorial is still to be shown.
    bool isTutorialTraning();
    void startTutorialTraning();
    void closeTutorialTraning();
    void endTutorialTraning();

    /// The root's "tutorial", which holds the highlights of the pages.
    Node& tutorialOverlay() const { return m_root->at("tutorial"); }
    /// Shows and hides the highlight "tutorial_<number>" of `holder`, or of the root's overlay.
    void setFocus(Node& holder, int number);
    void nonFocus(Node& holder, int number);
    void setFocus(int number) { setFocus(tutorialOverlay(), number); }
    void nonFocus(int number) { nonFocus(tutorialOverlay(), number); }
    /// A highlight whose own "tap" area is the button.
    void setFocusTap(Node& holder, int number, Callback action);

    /// The tutorial story that the overlay's button plays again: the last one to have ended, none while one plays.
    bool hasTutorialReplay() const { return m_replayStory != kNoReplay; }
    int getTutorialReplay() const { return m_replayStory; }
    void setTutorialReplay(int storyId) { m_replayStory = storyId; }
    void clearTutorialReplay() { m_replayStory = kNoReplay; }

private:
    static constexpr int kNoReplay = -1;

    const PlayerRecords& m_records;
    Ref<Node> m_root;
    int m_step = kTutorialName;
    int m_subStep = 0;
    int m_extraSubStep = 0;
    int m_replayStory = kNoReplay;
};

/// The running game's tutorial. It lives as long as the game manager.
TutorialState& tutorialState();
