/*
 * Opens the story player as a popup in the variants that the game needs, all through playStory,
 * which turns a StoryStart into a configured Story. The variants differ in the script's file name,
 * the buttons, the gray backdrop and whether a story already seen is skipped. The tutorial variant
 * also wraps the caller's callback to keep the replay state in step.
 */
#include "Game/Story/StoryStarts.h"

#include "Game/ScreenStack.h"
#include "Game/Story/Story.h"
#include "Game/TutorialState.h"
#include "System/AudioManager.h"
#include "System/Format.h"
#include "System/UserDefaultCache.h"

namespace {

/// How the story player is to show one story.
struct StoryStart {
    int id = 0;
    StoryEnd onEnd;
    bool skippable = false;
    bool fastButton = true;
    bool gray = true;
    /// Takes its script from the training stories.
    bool traning = false;
};

void playStory(const StoryStart& start) {
    auto& story = create<Story>();
    story.setName("story");
    if (start.traning) story.scriptFormat = "traning_story_%03d.lua";
    screens().setPopup(story, true, start.gray);
    // The script name must be chosen by now, because Setting is what uses it.
    story.Setting(start.id, start.onEnd, start.skippable);
    story.at("main/fast_button").setVisible(start.fastButton);
}

}  // namespace

void storyStart(int storyId, StoryEnd onEnd, bool skippable) {
    if (!localStore().getBoolForKey(sret("story_%d", storyId))) {
        playStory({.id = storyId, .onEnd = std::move(onEnd), .skippable = skippable});
    } else if (onEnd) {
        // The callback runs before storyStart returns here, and an empty one must not be called.
        onEnd(0);
    }
}

void storyStartForce(int storyId, StoryEnd onEnd, bool skippable, bool showFast) {
    playStory({.id = storyId, .onEnd = std::move(onEnd), .skippable = skippable, .fastButton = showFast});
}

void storyTraningStartForce(int storyId, StoryEnd onEnd, bool skippable) {
    playStory({.id = storyId, .onEnd = std::move(onEnd), .skippable = skippable, .traning = true});
    AudioManager::getInstance()->playSimpleSe("event_story_start.mp3");
}

void storyTutorialStart(int storyId, StoryEnd onEnd, bool skippable) {
    // The replay is withdrawn while the lesson plays and offered again only when it ends.
    tutorialState().clearTutorialReplay();
    const auto allowReplay = [storyId, onEnd = std::move(onEnd)](int choice) {
        tutorialState().setTutorialReplay(storyId);
        if (onEnd) onEnd(choice);
    };
    playStory({.id = storyId, .onEnd = allowReplay, .skippable = skippable, .fastButton = false, .gray = false});
}

void storyTutorialReStart() {
    // A replay passes no callback, so what the first run triggered at its end does not happen
    // twice.
    if (tutorialState().hasTutorialReplay()) storyTutorialStart(tutorialState().getTutorialReplay());
}
