/*
 * Plays the window's opening, its endless open motion and its closing, each on a new player with
 * the card's faces set again; Setting must come before start, since it supplies the card and
 * schedules the update.
 */
#include "Game/Battle/CardPopup.h"

#include "Game/Battle/CardFace.h"
#include "System/Log.h"
#include "System/Motions.h"
#include "engine/scene/Director.h"

namespace {

constexpr int kFramesBetweenFlashes = 240;
/// The window's face parts are numbered like those of the first hand slot.
constexpr int kFaceSlot = 0;

}  // namespace

void CardPopup::Setting(const CardData& card) {
    setVisible(true);
    m_card = card;
    reCreateAnime();
    scheduleUpdate();
    gameLog("CardPopup::Setting");
}

void CardPopup::start() {
    // Reopening during the closing works because the new player discards the closing's end, which
    // would otherwise hide the window.
    m_closing = false;
    setVisible(true);
    setAnime("anim_window00/anim_window00", 1, [this] { setAnime("anim_window01/anim_window01", anim::kEndless); });
}

void CardPopup::close() {
    // A second call would restart the closing motion.
    if (m_closing || !isVisible()) return;
    m_closing = true;
    setAnime("anim_window02/anim_window02", 1, [this] {
        m_closing = false;
        setVisible(false);
    });
}

void CardPopup::update(float) {
    // Counted on the global frame number, so the first flash can come at any point within 240
    // frames of opening.
    if (engine::Director::instance().frameCount() % kFramesBetweenFlashes == 0) setFlash();
}

anim::Player& CardPopup::reCreateAnime() {
    return replacePlayer(*this,
                         createPlayer("card_anim_popupwindow/card_anim_popupwindow.ssbp", "card_anim_popupwindow"));
}

void CardPopup::setAnime(const std::string& name, int loops, Callback onEnd) {
    anim::Player& window = reCreateAnime();
    playMotion(window, name, loops, std::move(onEnd));
    if (!m_card.empty()) setCardFaces(window, kFaceSlot, m_card.card);
}

void CardPopup::setFlash() {
    flashCardFaces(at<anim::Player>("player"), kFaceSlot);
}
