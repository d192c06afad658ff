/*
 * Moves the training screen from mode to mode. changeMode records the old and the new mode, and
 * modeSelect closes the old footer panel, opens the new one and runs the new mode's enter method.
 * The enter methods do not wait for the panels: they run while the old one may still be closing.
 * Opening is chained to the end of closing through changeMenu.
 */
#include "Game/Training/Traning.h"
#include "Game/Training/TraningChara.h"
#include "Game/Training/TraningTutorial.h"
#include "System/Log.h"
#include "System/MasterData.h"

namespace {

constexpr float kPanelSpeed = 1.5f;
constexpr float kCommentSeconds = 2;

/// The footer panel of a mode, or null if it has none.
const char* panelOf(TraningMode mode) {
    switch (mode) {
        case TraningMode::Home: return "main";
        case TraningMode::Choice: return "traning";
        case TraningMode::Ready: return "traning_now";
        case TraningMode::PowerUp: return "powerup";
        // Null is a normal answer: modeSelect then has nothing to close, and changeMenuMain
        // nothing to open.
        default: return nullptr;
    }
}

/// The pictures of the header and the parameter panel, which change colour while a menu is being chosen.
struct Look {
    const char* header;
    const char* panel;
    // A prefix, completed with the parameter's index: "tmenu" gives "traning/tmenu_0.png" for the
    // first.
    const char* tile;
};
constexpr Look kHomeLook{"traning/header.png", "traning/param_bg.png", "tmenu"};
constexpr Look kChoiceLook{"traning/up_header.png", "traning/up_param_bg.png", "upmenu"};

void wear(Node& line, const Look& look) {
    line.at<Sprite>("traning_header/bg").setTexture(look.header);
    line.at<Sprite>("traning_param/bg").setTexture(look.panel);
    for (int i = 0; i < UserCharaData::kParamCount; ++i) {
        line.at<Sprite>(sret("traning_param/param_%d", i)).setTexture(sret("traning/%s_%d.png", look.tile, i));
    }
}

}  // namespace

void Traning::changeMode(TraningMode mode) {
    gameLog(sret("traning mode %d -> %d", m_param.mode, mode));
    // prevMode must be kept before modeSelect runs, which needs it to find the panel to close.
    m_param.prevMode = std::exchange(m_param.mode, mode);
    modeSelect();
}

void Traning::modeSelect() {
    if (const char* panel = panelOf(m_param.prevMode)) {
        // From Home to Choice this plays "close_main", then "open_traning". From Home to Playing
        // only the closing plays, as Playing has no panel.
        changeMenu(sret("close_%s", panel), [this] { changeMenuMain(); });
    } else {
        changeMenuMain();
    }
    switch (m_param.mode) {
        case TraningMode::Home: enterHome(); break;
        case TraningMode::Choice: enterChoice(); break;
        case TraningMode::Ready: enterReady(); break;
        default: break;
    }
    showUnderWay();
    // Comes last, so that the tutorial meets a mode whose enter method has already run.
    traningTutorialModeEntered(m_param.mode);
}

void Traning::enterHome() {
    charaPosReset();
    m_room.checkHome();
    setCaption("ホーム");
    wear(*m_line, kHomeLook);
    hideGainBadges();
    for (int i = 0; i < UserCharaData::kParamCount; ++i) playTimeline(gainBadge(i), "TraningPowerup.csb", "init");
    // Forgetting the slot makes the next enterChoice select slot 0. A return to Choice with a slot
    // still set keeps that menu and only renews its caption.
    m_param.menuIndex = TraningParam::kNoMenu;
    showHeaderButtons(true);
    setName("育成ホーム");
}

void Traning::enterChoice() {
    charaPosReset();
    wear(*m_line, kChoiceLook);
    if (m_param.menuIndex == TraningParam::kNoMenu) {
        traningSelect(0, true);
    } else {
        showMenuCaption();
    }
    showHeaderButtons(true);
    setName("育成特訓");
}

void Traning::enterReady() {
    part("room/home_particle").setVisible(false);
    for (int i = 0; i < UserCharaData::kParamCount; ++i) part(sret("traning_param/param_%d", i)).stopAllActions();
    showHeaderButtons(false);
}

/// While the room plays a step, and until its gains are shown, the footer has no panel: it names the step instead.
void Traning::showUnderWay() {
    Node& underWay = part("traning_footer/under_way");
    const bool playing = m_param.mode == TraningMode::Playing || m_param.mode == TraningMode::Gains;
    underWay.setVisible(playing);
    if (!playing) return;
    // The caption is copied from the header, so the header's description has to be set before the
    // mode changes to Playing or Gains.
    underWay.at<Text>("caption").setString(part<Text>("traning_header/description").string());
    underWay.at<Sprite>("frame/icon").setTexture(scene().icon);
}

void Traning::goHome() {
    changeMode(TraningMode::Home);
}

void Traning::charaPosReset() {
    m_useGoods.clear();
    m_room.charaPosReset();
}

void Traning::showHeaderButtons(bool shown) {
    part("traning_header/event_button").setVisible(shown);
    part("traning_header/fast_button").setVisible(shown);
}

void Traning::changeMenu(const std::string& animation, Callback onEnd) {
    // Taps on the footer are blocked for as long as the panel moves.
    part("traning_footer/no_tap").setVisible(true);
    const auto onMenuAnimeEnd = [this, onEnd = std::move(onEnd)] {
        // First, because what follows a closing panel is the next one's opening, which must block taps too.
        part("traning_footer/no_tap").setVisible(false);
        if (onEnd) onEnd();
    };
    playTimeline(part("traning_footer"), "TraningFooter.csb", animation, Loop::No, onMenuAnimeEnd)
        .setSpeed(kPanelSpeed);
}

void Traning::changeMenuMain() {
    // The mode is read when this runs, not when the closing began, so a panel opens for the mode
    // that holds by then.
    const char* panel = panelOf(m_param.mode);
    if (!panel) return;
    const bool mayComment = m_param.mode == TraningMode::Home || m_param.mode == TraningMode::Ready;
    // PowerUp opens without a remark, and so does a row of "traning" whose "no_comment" is not 0.
    // When the mode just left had no panel, this runs before enterHome clears menuIndex, so the
    // remark still gets the old slot.
    if (mayComment && convertInteger(masterRow("traning", m_param.traningId), "no_comment") == 0) {
        getChara().traning_comment(m_param.menuIndex, kCommentSeconds);
    }
    changeMenu(sret("open_%s", panel));
}
