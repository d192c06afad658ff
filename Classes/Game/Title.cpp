/*
 * Runs the title screen: an opening animation that passes into a loop, then a blinking prompt and
 * a tap that logs in. Setting starts the animation, whose end sets m_animationDone; update turns
 * that into m_ready, which both the blinking and start() wait for, along with the end of the
 * database loading.
 */
#include "Game/Title.h"

#include "Game/GameManager.h"
#include "System/DBManager.h"
#include "System/Effects.h"
#include "System/Popup.h"
#include "System/WideLayout.h"
#include "engine/scene/Director.h"

namespace {

constexpr float kAnimationSpeed = 1 / 1.5f;
/// The wide title reaches out of "main" on both sides.
constexpr float kWideOffset = -107;

void askToFetchAgain() {
    showDialog("データ再取得", "ログインが上手くいかない場合は実行したあと再度タイトルをタップしてみてください",
               {"キャンセル"}, {"再取得する", [] { DBManager::getInstance()->deleteData(); }, Se::Decide});
}

}  // namespace

void Title::Setting() {
    loadMenu(is_iPad() ? "IpadTitle.csb" : "Title.csb").setX(is_iPad() ? kWideOffset : 0);

    playMenu("start", Loop::No, [this] {
        at("data_delete").setVisible(true);
        playMenu("loop", Loop::Yes).setSpeed(kAnimationSpeed);
        m_animationDone = true;
    }).setSpeed(kAnimationSpeed);

    onRelease(at<Widget>("start"), Se::None, [this] { start(); });
    onRelease(at<Button>("data_delete"), Se::Button, askToFetchAgain);
    at("data_delete").setVisible(false);
}

void Title::update(float) {
    // The prompt changes state only on frames where the counter is 0, which makes the blink slow.
    if (m_ready && !GameManager::isDBLoading() && engine::Director::instance().frameCounter() == 0) {
        m_promptShown = !m_promptShown;
        at("play_start").setVisible(m_promptShown);
    }
    // Copied after the check above, so the prompt and the tap wake one update after the animation
    // ends.
    m_ready = m_animationDone;
}

void Title::start() {
    if (!m_ready || GameManager::isDBLoading()) return;
    playSe(Se::Decide);
    // The slow blink may just have hidden the prompt.
    at("play_start").setVisible(true);
    setFadeAnimeStart(at("play_start"), 0.1f);
    game().login();
}
