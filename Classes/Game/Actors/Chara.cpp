/*
 * Drives a character figure by building a new animation player for each motion and by moving
 * either the actor or its parent. Jumps to the front and back run on the parent, while run and
 * at_jump move the actor inside it. Jumps and card motions clear m_ready when they start and set
 * it again when they end. Moves inside the parent end in changeAi, which turns the pending state
 * into the current one.
 */
#include "Game/Actors/Chara.h"

#include <algorithm>

#include "System/AudioManager.h"
#include "System/Format.h"
#include "System/Log.h"
#include "System/MasterData.h"
#include "System/Motions.h"
#include "System/Random.h"

namespace {

constexpr float kJumpHeight = 50;
constexpr float kJumpOutSeconds = 0.3f;
constexpr float kJumpBackSeconds = 0.25f;

}  // namespace

anim::Player& createCharaFigure(int masterId) {
    // The key also names the file: id 7 gives "chara007/ota_chara_anim007.ssbp" with the key
    // "ota_chara_anim007".
    const std::string dataKey = sret("ota_chara_anim%03d", masterId);
    return createPlayer(sret("chara%03d/%s.ssbp", masterId, dataKey), dataKey);
}

void Chara::Setting(int masterId, bool flip, int index) {
    GameObject::Setting(masterId, flip, index);
    m_aiState = m_nextAiState = kNoAi;
    setAnime("run00");
    scheduleUpdate();
    gameLog("Chara::Setting");
    // This place is where setDefaultPosition later jumps back to, so the parent must already stand
    // there when Setting runs.
    if (parent()) m_defaultPosition = parent()->position();
}

anim::Player& Chara::reCreateAnime() {
    anim::Player& figure = replacePlayer(*this, createCharaFigure(m_masterId));
    figure.setAnchor({0.5f, 0});
    return figure;
}

void Chara::setAnime(const std::string& name, int loops, Callback onEnd) {
    anim::Player& figure = reCreateAnime();
    playMotion(figure, "chara_anim/" + name, loops, std::move(onEnd));
    // Mirroring belongs to the player, and the player is new on each call, so it has to be applied
    // again here.
    if (!m_flip) return;

    figure.setScaleX(-1);
    // A figure drawn off its origin would jump sideways when mirrored.
    const Node* root = figure.part("root");
    const Node* center = figure.part("center");
    // Scaling by -1 turns the figure about its own x. With root at 10 and center at 5 the middle
    // is 15 to the right; moving the figure to 30 puts the mirrored middle at 30 - 15 = 15 again.
    if (root && center) figure.setX(2 * (root->position().x + center->position().x));
}

Vec2 Chara::getCenterPos() const {
    return {0, convertFloat(masterRow("chara", m_masterId), "center_y")};
}

void Chara::setDefaultPosition() {
    m_ready = false;
    const auto landed = guarded([this] {
        setLayerCharaPosition(Depth::Home);
        m_ready = true;
    });
    // The callback comes after the jump in the sequence, so the actor counts as busy until it has
    // landed.
    parent()->run(act::sequence({act::jumpTo(kJumpBackSeconds, m_defaultPosition, kJumpHeight), act::call(landed)}));
}

void Chara::setFrontPosition(int cardId, Vec2 position) {
    m_ready = false;
    setLayerCharaPosition(Depth::Front);
    const auto landed = guarded([this, cardId] {
        ballon(convertString(masterRow("behavior", cardId), "name"), 1.0f);
        m_ready = true;
    });
    parent()->run(act::sequence({act::jumpTo(kJumpOutSeconds, position, kJumpHeight), act::call(landed)}));
}

void Chara::reset() {
    setAnime("base_loop");
}

void Chara::behavior(int cardId, UserDataCallback onUserData) {
    m_ready = false;
    // A value of 7 in "anime" plays "cmd07" once. The end callback then frees the waiting battle,
    // silences the card's sounds and returns to idling.
    setAnime(sret("cmd%02d", convertInteger(masterRow("behavior", cardId), "anime")), 1, [this] {
        m_ready = true;
        AudioManager::getInstance()->stopSimpleSeAll();
        setAnime("base_loop");
    });
    // This must follow setAnime, which replaces the player: a callback set earlier would sit on
    // the old one.
    player().setUserDataCallback(std::move(onUserData));
}

void Chara::run(Vec2 target, float seconds) {
    // The direction is settled before setAnime, which reads m_flip to mirror the new player. A
    // target straight above or below counts as facing right.
    m_flip = target.x < position().x;
    setAnime("run00");
    at_jump(target, seconds);
}

void Chara::at_jump(Vec2 target, float seconds) {
    // The actor moves in a straight line and keeps whatever motion is playing.
    run(act::sequence({act::moveTo(seconds, target), act::call([this] { changeAi(); })}));
}

void Chara::setNextAi(int state) {
    gameLog(sret("next ai %d -> %d", m_nextAiState, state));
    m_nextAiState = state;
}

void Chara::setAiDefault() {
    m_nextAiState = Random::getRandomCheatNum({0, 100, 0, 0});
}

void Chara::changeAi() {
    stopAllActions();
    // The pending state is kept, so another changeAi without a new choice enters the same state
    // again.
    m_aiState = m_nextAiState;
}

int Chara::choiceComment(int space) const {
    const int type = convertInteger(masterRow("chara", m_masterId), "type");
    std::vector<int> candidates;
    for (const auto& [id, comment] : masterTable("comment")) {
        // The column "chara" of a comment is matched against the character's type, not its master
        // id.
        if (convertInteger(comment, "chara") != type) continue;
        if (std::ranges::count(convertIntegerList(comment, "space"), space) > 0) candidates.push_back(id);
    }
    if (candidates.empty()) return -1;
    // Three candidates give the bounds 2 and 0, which are valid indices. The empty list has to
    // return earlier, since its upper bound would be -1.
    return candidates[Random::getRandom(static_cast<int>(candidates.size()) - 1, 0)];
}
