/*
 * Decides what follows a finished step: events that were cleared or failed, then the new turn,
 * then a new event or the way back. `allTurnEnd` is entered again after each event's result step
 * and takes the next item, so the pending lists and `m_turnAdvance` must outlast those steps.
 * `returnFromStep` closes the round.
 */
#include "Game/ModeMusic.h"
#include "Game/Story/StoryStarts.h"
#include "Game/Training/Traning.h"
#include "Game/Training/TraningEventRules.h"
#include "Game/Training/TraningRules.h"
#include "Game/TutorialState.h"
#include "System/MasterData.h"

namespace {

constexpr int kNoStory = -1;
constexpr const char* kResultCaption = "イベントリザルト";

/// Events wait until both tutorials are over.
bool eventsAreOpen() {
    return tutorialState().isTutorialFinished() && !tutorialState().isTutorialTraning();
}

}  // namespace

// Each event that is announced leads through its result step back here, until none is left.
void Traning::allTurnEnd() {
    part("tap_head").setVisible(false);
    hideGainBadges();
    modeMusic().play();

    const UserCharaData chara = record();
    // A list is filled again only when it is empty, so events still waiting are kept from one pass
    // to the next. The check reads `m_data`, which must still hold the result of the step just
    // finished.
    if (m_clearEvents.empty()) m_clearEvents = eventClearCheck(chara, m_data);
    if (m_failedEvents.empty()) m_failedEvents = eventFailedCheck(chara);

    if (!m_clearEvents.empty()) {
        announceCleared(m_clearEvents.back());
    } else if (!m_failedEvents.empty()) {
        // Reading the flag also clears it, so the turn moves once, after the events. One cleared
        // and one failed event take a pass each, and the third moves the turn, if no more turn up.
        announceFailed(m_failedEvents.back());
    } else if (std::exchange(m_turnAdvance, false)) {
        turnMove();
    } else {
        returnFromStep();
    }
}

void Traning::announceCleared(int eventId) {
    const Row& event = masterRow("traning_event", eventId);
    record().setEventClear(eventId);
    // This message makes `eventResult` run its step even when the event gives nothing.
    m_messages.messagePush(sret("%sをクリアした。", convertString(event, "name")));
    announceAfterStory(EventNews::Cleared, eventId, convertInteger(event, "story_result_ok"), [this, eventId] {
        m_clearEvents.pop_back();
        eventResult(eventId, 0, [this] { allTurnEnd(); });
    });
}

void Traning::announceFailed(int eventId) {
    const Row& event = masterRow("traning_event", eventId);
    record().setEventFailed(eventId);
    m_messages.messagePush(sret("%sに失敗した。", convertString(event, "name")), Se::Failure);
    announceAfterStory(EventNews::Failed, eventId, convertInteger(event, "story_result_ng"), [this] { eventFailed(); });
}

void Traning::announceAfterStory(EventNews news, int eventId, int storyId, Callback onEnd) {
    if (storyId == kNoStory) return eventUICreate(news, eventId, std::move(onEnd));
    const auto announce = [this, news, eventId, onEnd = std::move(onEnd)](int) { eventUICreate(news, eventId, onEnd); };
    storyTraningStartForce(storyId, guarded(announce), false);
}

// `next` is called only when there is neither a reward nor a message. Otherwise the result step
// starts, and its end leads to `allTurnEnd` instead.
void Traning::eventResult(int eventId, int choice, const Callback& next) {
    m_data = eventReward(eventId, choice);
    if (m_data == TraningResultData() && m_messages.empty()) return next();
    traningForceNonPush(kResultCaption, kStepEventResult);
}

void Traning::eventFailed() {
    m_failedEvents.pop_back();
    // An empty result adds nothing when applied; the step runs to show the failure message.
    m_data = {};
    traningForceNonPush(kResultCaption, kStepEventResult);
}

void Traning::turnMove() {
    UserCharaData chara = record();
    // The turn is raised first, so the outings and the event check work with the new one.
    chara.setTraningTurn(chara.getTraningTurn() + 1);
    createOutTraning(chara);
    eventEndCheck([this] { returnFromStep(); });
}

void Traning::eventEndCheck(const Callback& next) {
    UserCharaData chara = record();
    std::optional<int> started;
    // An injury takes the place of a rolled event, and its flag is cleared here. It does not wait
    // for the tutorials to end.
    if (std::exchange(m_injured, false)) {
        started = kegaEvent(chara);
    } else if (eventsAreOpen()) {
        started = rollNewEvent(chara, {m_param.traningId, m_param.traningLv});
    }
    if (!started) return next();

    const int eventId = *started;
    chara.addEvent(eventId);
    const int storyId = convertInteger(masterRow("traning_event", eventId), "story");
    if (storyId == kNoStory) return eventUICreate(EventNews::Started, eventId, next);
    const auto onEnd = [this, eventId, next](int choice) { eventStoryEnd(eventId, choice, next); };
    storyTraningStartForce(storyId, guarded(onEnd), false);
}

void Traning::eventStoryEnd(int eventId, int choice, const Callback& next) {
    // Choice 0 leaves the event running, unless it ends with its story. Any other choice clears it
    // at once and gives the reward for that choice.
    if (choice == 0 && !endsWithItsStory(eventId)) return eventUICreate(EventNews::Started, eventId, next);
    record().setEventClear(eventId);
    eventResult(eventId, choice, next);
}

void Traning::returnFromStep() {
    m_stepUnderWay = false;
    // Emptied so that the next step does not start with this one's result.
    m_data = {};
    changeMode(m_returnMode);
}

void Traning::kegaCheck() {
    UserCharaData chara = record();
    // Only notes the injury; `eventEndCheck` acts on it when the turn moves.
    if (rollKega(chara, m_param.menuIndex, m_param.traningId)) m_injured = true;
}
