/*
 * Shows training events in two ways: as a list of those in progress, with their remaining weeks
 * and a replay of their story, and as a single announcement that an event was cleared, failed or
 * started. Both fill their text nodes through the same helper, so the layouts have to share the
 * node names "name", "clear" and "clear_item". An announcement reports back through its callback
 * when it is tapped away.
 */
#include "Game/Training/TraningEvent.h"

#include "Game/Records/EventText.h"
#include "Game/Records/PlayerRecords.h"
#include "Game/ScreenShake.h"
#include "Game/Story/StoryStarts.h"
#include "Game/Training/TraningRewardText.h"
#include "System/AudioManager.h"
#include "System/Effects.h"
#include "System/Log.h"
#include "System/MasterData.h"
#include "engine/ui/ListView.h"

namespace {

// The rows of the table are reached by casting EventNews to an index, so their order has to follow
// the enum: cleared, failed, started. A new kind of news needs a row at its own number.
struct Announcement {
    const char* layout;
    const char* picture;
    Se sound;
};

/// By EventNews.
constexpr Announcement kAnnouncements[] = {
    {"EventClear.csb", "traning/event_clear.png", Se::None},
    {"EventFailed.csb", "traning/event_failed_bg.png", Se::EventFailed},
    {"EventStart.csb", "traning/event_start_bg.png", Se::EventStart},
};

void describeEvent(const Node& panel, int eventId, const std::string& charaId) {
    const Row& event = masterRow("traning_event", eventId);
    panel.at<Text>("name").setString(convertString(event, "name"));
    eventDescSetting(panel.at<Text>("clear"), eventId, charaId);
    showEventRewards(panel.at<Text>("clear_item"), event);
}

}  // namespace

void TraningEvent::Setting(const std::string& charaId) {
    loadMenu("TraningEventPopup.csb");
    onRelease(at<Button>("return_button"), Se::Button, [this] {
        playSe(Se::Close);
        close();
    });
    const UserCharaData chara = playerRecords().getCharaData(charaId);
    for (const int eventId : chara.getEventList()) addLine(chara, eventId);
    // The notice for an empty list can be decided only after the lines have been added.
    at("ng_event").setVisible(at<ListView>("list").itemCount() == 0);
    gameLog("TraningEvent::Setting");
}

void TraningEvent::addLine(const UserCharaData& chara, int eventId) {
    Node& line = loadLayout("TraningEventLine.csb");
    line.setName("line");
    describeEvent(line, eventId, chara.objectId);
    // The record holds the turn on which the event falls due, not the weeks left: due on turn 12,
    // it shows 3 weeks on turn 9. The value for no deadline has to be caught first, as it is not a
    // turn to subtract from.
    const int due = chara.getEvent(eventId);
    line.at<Text>("turn").setString(
        due == UserCharaData::kEventNoDeadline ? "無期限" : sret("%d週", due - chara.getTraningTurn()));

    const int story = convertInteger(masterRow("traning_event", eventId), "story");
    auto& replay = line.at<Button>("story_button");
    // A story of -1 means that the event has none, so there is nothing to replay.
    replay.setVisible(story != -1);
    onTap(replay, Se::Button, [story] { storyTraningStartForce(story, {}, true); });
    at<ListView>("list").appendWrapped(line);
}

void TraningEventStart::Setting(const std::string& charaId, EventNews news, int eventId, Callback onEnd) {
    const Announcement& announcement = kAnnouncements[static_cast<int>(news)];
    loadMenu(announcement.layout);
    playMenu("start", Loop::Yes);
    playSe(announcement.sound);
    at<Sprite>("main/event/bg").setTexture(announcement.picture);
    // A cleared event has no opening sound in the table; its music and stamp sound come from here.
    if (news == EventNews::Cleared) stamp();

    describeEvent(at("main/event"), eventId, charaId);
    // The deadline is put in front of the condition that describeEvent has just written, so this
    // has to come after it. A "turn" of -1 means no deadline and leaves the text as it is.
    if (const int weeks = convertInteger(masterRow("traning_event", eventId), "turn"); weeks != -1) {
        auto& condition = at<Text>("main/event/clear");
        condition.setString(sret("%d週後までに", weeks) + condition.string());
    }
    // The callback runs before the screen closes and is called without a test, so the caller has
    // to supply one.
    onRelease(at<Widget>("main/tap"), Se::Button, [this, onEnd = std::move(onEnd)] {
        onEnd();
        close();
    });
    gameLog("TraningEventStart::Setting");
}

void TraningEventStart::stamp() {
    // The tap area is hidden until the stamp animation ends, so the player cannot dismiss the
    // announcement before the stamp lands. Only the end of that timeline brings it back.
    at("main/tap").setVisible(false);
    AudioManager::getInstance()->playBackgroundMusic("win.mp3", kPlayOnce, 1);
    playTimeline(at("main/event"), "TraningNewEvent.csb", "hanko", Loop::No, [this] {
        at("main/tap").setVisible(true);
        playSe(Se::Stamp);
        shakeScreen(0.2f, 4, true);
    });
}
