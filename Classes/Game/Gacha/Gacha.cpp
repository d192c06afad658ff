/*
 * Plays the reveal as a chain of effect steps: start, touch, open and result, then open_re and
 * result again for each later character flagged new. A step is set off by the end of the one
 * before or by the player's tap. m_index picks the character whose rarity, figure and texts are
 * shown, so it moves on before the next step is played. Setting must run before start, because it
 * fills the list and loads the menu that the steps look up. When no new character is left, the
 * result panel gives way to the grid.
 */
#include "Game/Gacha/Gacha.h"

#include "Game/Actors/Chara.h"
#include "Game/ModeMusic.h"
#include "Game/Records/PlayerRecords.h"
#include "Game/ScreenStack.h"
#include "Game/TutorialCourse.h"
#include "Game/TutorialFocus.h"
#include "Game/TutorialState.h"
#include "Game/TutorialTour.h"
#include "System/AudioManager.h"
#include "System/Log.h"
#include "System/MasterData.h"
#include "System/Motions.h"

namespace {

constexpr const char* kCharaPart = "gacha_chara_main";

anim::Player& idleFigure(int masterId) {
    anim::Player& figure = createCharaFigure(masterId);
    figure.setScale(2.0f);
    figure.play("chara_anim/base_loop");
    const Node* root = figure.part("root");
    const Node* center = figure.part("center");
    // With root at x 10 and center at x -4, the figure moves to x -6. A figure that lacks either
    // part keeps its place.
    if (root && center) figure.setX(-(root->position().x + center->position().x));
    return figure;
}

/// Marks each step from one reveal to the next in the crash breadcrumbs.
void logStep(int line = __builtin_LINE()) {
    gameLog(sret("file=%s line=%d", __FILE_NAME__, line));
}

}  // namespace

void Gacha::Setting(const std::vector<std::string>& objectIds, const std::vector<bool>& newFlags) {
    for (const std::string& objectId : objectIds) m_received.push_back(playerRecords().getCharaData(objectId));
    m_items = m_received;
    m_newMarks = newFlags;
    // Makes the flags as long as the list, so that an index into m_received also fits m_newMarks:
    // three characters with the flags {true} get {true, false, false}.
    m_newMarks.resize(m_items.size());
    m_showNew = true;
    m_keepItems = true;
    m_tapMode = TapMode::GachaResult;

    loadMenu("Gacha.csb");
    at<Widget>("gacha_button").onTouch([this](Widget&, const Touch& touch) { tapped(touch); });
    onRelease(at<Widget>("result/all_button"), Se::Decide, [this] { reGachaStart(); });
    change();
    setReturnEvent([this] {
        leave();
        // GachaTop::drawn moves the tutorial on before this screen opens, so the step tested here
        // is the one after the draw. The code below leave() uses no member, as the screen is
        // closing by then.
        if (tutorialState().getTutorial() != kTutorialDeck) return;
        tutorialState().nonFocus(focus::kDrawButton);
        tutorialTour({{25, focus::kWholeScreen}, {26, focus::kWholeScreen}}, [] {
            tutorialState().nonFocus(focus::kWholeScreen);
            tutorialCourse().tutorialMain();
        });
    });
    AudioManager::getInstance()->playBackgroundMusic("gacha.mp3", kLoopForever, 1.0f);
}

void Gacha::start() {
    setAnime("start", 1, [this] { awaitTap(); });
}

void Gacha::update(float seconds) {
    // The grid stands still until the reveal has ended and "main" is shown.
    if (at("main").isVisible()) CharaList::update(seconds);
}

int Gacha::rarity() const {
    return convertInteger(masterRow("chara", m_received[m_index].masterId), "rare");
}

const char* Gacha::getGachaType() const {
    // Rarities 4 and up share one pack, and 0 and 1 share another. Rarity 5 gives "ssr", so
    // reCreateAnime loads "gacha_anim_ssr/gacha_anim_ssr.ssbp".
    return rarity() > 3 ? "ssr" : rarity() == 3 ? "sr" : rarity() == 2 ? "r" : "n";
}

anim::Player& Gacha::reCreateAnime() {
    // The old player goes first, so that "gacha/player" names a single node. The new one may need
    // another pack, since the current character can differ in rarity from the last.
    if (Node* earlier = find("gacha/player")) screens().removeNode(*earlier);
    const std::string dataKey = sret("gacha_anim_%s", getGachaType());
    return at("gacha").add(createPlayer(sret("%s/%s.ssbp", dataKey, dataKey), dataKey), "player");
}

anim::Player& Gacha::setAnime(const std::string& step, int loops, Callback onEnd) {
    anim::Player& effect = reCreateAnime();
    const std::string motion = sret("gacha_%s_%s", getGachaType(), step);
    gameLog(sret("setAnime %s/%s", motion, motion));
    playMotion(effect, motion + "/" + motion, loops, std::move(onEnd));
    // The figure is made again at each step, because the one before went with its player.
    if (Node* seat = effect.part(kCharaPart)) seat->add(idleFigure(m_received[m_index].masterId), "chara");
    return effect;
}

void Gacha::awaitTap() {
    m_touchReady = true;
    setAnime("touch", anim::kEndless).setUserDataCallback([](anim::Player*, const anim::UserData& key) {
        if (key.text.find("se_knock") != std::string::npos) playSe(Se::Knock);
    });
}

void Gacha::tapped(const Touch& touch) {
    if (!m_touchReady) return;
    if (touch.phase == TouchPhase::Began) playSe(Se::Decide);
    if (touch.phase != TouchPhase::Ended) return;
    // Cleared before the opening starts, so a second tap cannot restart it. Only awaitTap sets it
    // again; later reveals are started by the result button.
    m_touchReady = false;
    playSe(rarity() > 2 ? Se::GachaOpenRare : Se::GachaOpen);
    setAnime("open", 1, [this] { showResult(); });
}

void Gacha::showResult() {
    at("result").setVisible(true);
    resultCreate();
    playMenu("start");
    setAnime("result", anim::kEndless);
}

void Gacha::resultCreate() {
    const Row& chara = masterRow("chara", m_received[m_index].masterId);
    at<Sprite>("result/rare").setTexture(sret("panel_button_rare%d.png", rarity()));
    at<Text>("result/name").setString(convertString(chara, "name"));
    at<Text>("result/description").setString(convertString(chara, "description"));
    at<Text>("result/lv").setString(to_string_int(m_received[m_index].level));
}

void Gacha::reGachaStart() {
    if (m_received.size() == 1) {
        logStep();
        return leave();
    }
    at("result").setVisible(false);
    // Skips the characters that are not new. With the flags {true, false, true}, the first press
    // passes index 1 and reveals index 2, and the next press finds nothing left and falls through
    // to the grid. The character at index 0 was shown by start() whatever its flag.
    while (m_index + 1 < m_received.size()) {
        logStep();
        if (!m_newMarks[++m_index]) continue;
        playSe(rarity() > 2 ? Se::GachaOpenSuperRare : rarity() == 2 ? Se::GachaOpenRare : Se::GachaOpen);
        setAnime("open_re", 1, [this] { showResult(); });
        return;
    }
    logStep();
    at("main").setVisible(true);
    if (Node* seat = at<anim::Player>("gacha/player").part(kCharaPart)) seat->at("chara").setVisible(false);
}

void Gacha::leave() {
    // Setting put gacha.mp3 in place of the mode's music, so a way out of this screen has to come
    // through here to bring that music back.
    close();
    modeMusic().play();
}
