/*
 * Carries a step from its start to the end of its messages. A menu goes from Ready through Playing
 * and Gains to Result, with a tap to start it and another to show its gains. Forced steps skip
 * Gains: when their animation ends they are applied directly or after the server has answered.
 * `traningExec` is where the growth is applied, and `allTurnEnd` takes over once the last message
 * has been tapped away. `m_param` and `m_data` hold the step and its result throughout.
 */
#include "Game/ModeMusic.h"
#include "Game/Records/PlayerRecords.h"
#include "Game/Training/Traning.h"
#include "Game/Training/TraningReports.h"
#include "Game/Training/TraningRules.h"
#include "Game/Training/TraningTutorial.h"
#include "Game/TutorialState.h"
#include "System/AudioManager.h"
#include "System/MasterData.h"

namespace {

/// After the last line, taps are ignored for this long, so that a hurried player does not skip it.
constexpr float kLastLineSeconds = 0.5f;

void stopCountingSound() {
    AudioManager::getInstance()->stopSe(Se::GaugeCount);
}

}  // namespace

void Traning::decide() {
    m_returnMode = TraningMode::Choice;
    // The mode must be Ready before the fade, or `traningMainInit` would return without preparing
    // the room.
    changeMode(TraningMode::Ready);
    fadeLocked([this] { traningMainInit(); });
}

// The mode changes only after the fade, so `traningMainInit` still finds Ready in the dark. A
// forced step leads back to Home, a menu to Choice.
void Traning::leaveStep() {
    if (m_param.mode != TraningMode::Ready) return;
    fadeLocked([this] { traningMainInit(); },
               [this] { changeMode(isForcedStep(m_param.traningId) ? TraningMode::Home : TraningMode::Choice); });
}

void Traning::traningForce(const std::string& caption, int stepId) {
    changeMode(TraningMode::Ready);
    setStep(caption, stepId);
    if (isFast()) return traningMainInit();
    fadeLocked([this] { traningMainInit(); });
}

// Starts the step by itself once the room is dark, with no Ready mode and no tap. It counts as
// under way from the outset, before the fade.
void Traning::traningForceNonPush(const std::string& caption, int stepId) {
    m_stepUnderWay = true;
    // Must come before `bgInit` below, as `scene` reads the step id that it sets.
    setStep(caption, stepId);
    m_resultDue = stepId == kStepOuting || stepId == kStepEventResult;
    // The spot is there while the room fades, not only once it is dark.
    if (stepId == kStepOuting) m_room.bgInit(scene());
    fadeLocked([this] { traningMainExec(); });
}

void Traning::setStep(const std::string& caption, int stepId) {
    m_param.traningId = stepId;
    // Forced steps have no level of their own; 0 gives band 0 and an icon such as
    // traning_022_0.png.
    m_param.traningLv = 0;
    setCaption(caption);
}

void Traning::fadeLocked(Callback whileDark, Callback onEnd) {
    part("traning_footer/lock").setVisible(true);
    m_room.fadeThrough(std::move(whileDark), [this, onEnd = std::move(onEnd)] {
        // The footer is unlocked before `onEnd`, so a mode change made there finds it open.
        part("traning_footer/lock").setVisible(false);
        if (onEnd) onEnd();
    });
}

RoomScene Traning::scene() const {
    // While goods are being used, their picture stands in for the step's icon, until `goodsUse`
    // clears the id.
    const std::string icon = m_useGoods.empty() ? traningIcon(m_param.traningId, m_param.traningLv)
                                                : sret("goods_%03d.png", playerRecords().getGoods(m_useGoods).masterId);
    return {m_param.traningId, levelBand(m_param.traningLv), icon, m_data.outId};
}

void Traning::traningMainInit() {
    hideGainBadges();
    // In fast mode the step has begun before its fade is dark.
    if (m_param.mode != TraningMode::Ready) return;
    part("traning_footer/traning_now").setVisible(true);
    m_room.prepare(scene());
}

void Traning::tapExec() {
    if (m_param.mode != TraningMode::Ready) return;
    traningMainExec();
    playSe(Se::Decide);
}

void Traning::traningMainExec() {
    m_stepUnderWay = true;
    m_room.play(scene(), [this] { traningAnimeEnd(); });
    changeMode(TraningMode::Playing);
}

// Each forced step returns from the switch, and those that change goods or levels on the server
// wait for its answer. An event result without goods needs no request. Menus fall through to the
// code below.
void Traning::traningAnimeEnd() {
    switch (m_param.traningId) {
        case kStepRest: UserCharaData::minusRestCount(); return onStepSuccess();
        case kStepGoods: return goodsUse();
        case kStepOuting: return onStepSuccess();
        case kStepMenuLevelUp:
        case kStepAbilityUp: return charaUpdate();
        case kStepEventResult: return m_data.goodsList.empty() ? onStepSuccess() : goodsUpdate();
    }
    // A menu's animation loops on and calls this after each pass; only the first finds Playing, so
    // the gains are offered once.
    if (m_param.mode != TraningMode::Playing) return;
    AudioManager::getInstance()->seAllStop();
    AudioManager::getInstance()->stopSimpleSeAll();
    part("tap_head").setVisible(true);
    changeMode(TraningMode::Gains);
}

void Traning::charaUpdate() {
    // Asked now: the new level is what ends the course.
    const bool inTutorial = tutorialState().isTutorialTraning();
    const auto onSaved = [this, inTutorial](const Json&) {
        onStepSuccess();
        if (inTutorial) traningTutorialLevelsSaved();
    };
    sendScript(*this, "chara_update.js", charaUpdateRequest(record(), m_data), onSaved,
               [this](int) { onStepCancelled(); });
}

void Traning::goodsUpdate() {
    sendScript(
        *this, "out_result.js", RequestJson().addList(m_data.goodsList), [this](const Json&) { onStepSuccess(); },
        [this](int) { onStepCancelled(); });
}

void Traning::goodsUse() {
    // The goods id is read before the request is sent, while `m_useGoods` still names the object.
    // `useGoodsId` has to be set before `onStepSuccess`, because `traningExec` uses it.
    const auto onUsed = [this, goodsId = playerRecords().getGoods(m_useGoods).masterId](const Json&) {
        m_data.useGoodsId = goodsId;
        m_messages.messagePush(sret("%sを消費した。", convertString(masterRow("goods", goodsId), "name")));
        m_useGoods.clear();
        onStepSuccess();
    };
    sendScript(*this, "goods_use.js", RequestJson().addList(std::vector{m_useGoods}), onUsed,
               [this](int) { onStepCancelled(); });
}

// Applies the step before the messages start; with the mode at Result, taps then lead through
// them.
void Traning::onStepSuccess() {
    m_room.stop();
    traningExec();
    startMessages();
    m_param.menuIndex = TraningParam::kNoMenu;
    changeMode(TraningMode::Result);
}

// Drops the result and its messages, so nothing of the step is applied.
void Traning::onStepCancelled() {
    m_resultDue = false;
    m_room.stop();
    m_messages.messageClear();
    m_data = {};
    m_param.menuIndex = TraningParam::kNoMenu;
    // An event's result follows a step that has been applied, whose other events and turn are still due.
    if (m_param.traningId == kStepEventResult) return allTurnEnd();
    modeMusic().play();
    returnFromStep();
}

void Traning::traningExec() {
    m_resultDue = false;
    const int stepId = m_param.traningId;
    // Goods, results and training are applied in different ways. Rest is a forced step but trains
    // like a menu, and both use up the turn, as does an outing; goods, upgrades and event results
    // leave the turn as it is.
    if (stepId == kStepGoods) {
        growth().useGoods(m_data.useGoodsId);
    } else if (stepId == kStepRest || !isForcedStep(stepId)) {
        growth().train(stepId, m_param.traningLv);
        m_turnAdvance = true;
    } else {
        growth().applyResult(m_data);
        if (stepId == kStepOuting) m_turnAdvance = true;
    }
}

void Traning::tapExecAfter() {
    if (m_param.mode == TraningMode::Gains) {
        showGains();
    } else if (m_param.mode == TraningMode::Result && part("tap_head").isVisible()) {
        advanceMessages();
    }
}

void Traning::showGains() {
    part("tap_head").setVisible(false);
    hideGainBadges();
    const ParamValues gains = getTraningParam(m_param.traningId, m_param.traningLv);
    bool anyGain = false;
    for (int i = 0; i < UserCharaData::kParamCount; ++i) {
        if (gains[i] == 0) continue;
        // The first badge shown carries the call that applies the step, so it happens once however
        // many there are. With gains of 0, 3, 0, 2 and 0, badges 1 and 3 play and badge 1 applies
        // the step.
        const bool appliesStep = !std::exchange(anyGain, true);
        Node& badge = gainBadge(i);
        badge.setVisible(true);
        badge.at<Text>("up").setString(sret("%+d", gains[i]));
        playTimeline(badge, "TraningPowerup.csb", "up", Loop::No, [this, &badge, appliesStep] {
            stopCountingSound();
            badge.setVisible(false);
            if (appliesStep) onGainAnimeEnd();
        });
    }
    changeMode(TraningMode::Result);
    // With no gain there is no badge to wait for, so the step is applied at once.
    if (!anyGain) return onGainAnimeEnd();
    playSe(Se::ParameterUp);
    playSe(Se::GaugeCount);
}

void Traning::onGainAnimeEnd() {
    traningExec();
    startMessages();
}

void Traning::startMessages() {
    part("tap_head").setVisible(true);
    if (!m_messages.empty()) writeMessage();
}

void Traning::writeMessage() {
    part("tap_head/tap_bg").setVisible(false);
    m_messages.page().setVisible(false);
    m_messages.messageWrite();
}

// Each tap does one thing: it completes the line being written, starts the next one, or shows the
// last page. After the pause that `showLastPage` sets, one more tap clears everything and ends the
// step.
void Traning::advanceMessages() {
    if (m_messagesDone) {
        m_messagesDone = false;
        m_messages.messageDisible();
        m_messages.messageClear();
        m_messages.page().setVisible(false);
        m_room.stop();
        part("tap_head/tap_bg").setVisible(true);
        allTurnEnd();
    } else if (!m_messages.isLineDone()) {
        m_messages.finishLine();
    } else if (!m_messages.empty()) {
        writeMessage();
    } else {
        showLastPage();
    }
}

void Traning::showLastPage() {
    // Further taps during the pause must not start a second timer.
    if (m_messages.page().isVisible()) return;
    m_messages.page().setVisible(true);
    after(kLastLineSeconds, [this] { m_messagesDone = true; });
}

// Both calls check the mode themselves, so the one that does not fit the moment does nothing.
void Traning::autoFunc() {
    tapExec();
    tapExecAfter();
}
