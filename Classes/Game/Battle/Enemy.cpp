/*
 * Moves an opponent's picture by hopping its parent node between home and the front, and lets each
 * action take effect at once, with a short lunge of the picture alone.
 */
#include "Game/Battle/Enemy.h"

#include "System/Format.h"
#include "System/MasterData.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr float kJumpHeight = 50;
constexpr float kJumpOutSeconds = 0.4f;
constexpr float kJumpBackSeconds = 0.6f;
/// Towards the player's team and back: the picture's only way to show that it acts.
constexpr Vec2 kLunge{-70, 0};

}  // namespace

void Enemy::Setting(int masterId, bool flip, int index) {
    GameObject::Setting(masterId, flip, index);
    removeChild("player");
    auto& picture = add(create<Sprite>(sret("enemy_%03d.png", masterId)), "player");
    picture.setAnchor({0.5f, 0});
    picture.setPosition({parent()->size().width / 2, 0});
    setSize(picture.size());
    // Home is wherever the parent stands now, so Setting must not be called during a hop.
    m_home = parent()->position();
}

Vec2 Enemy::getCenterPos() const {
    return {0, at("player").size().height / 2};
}

void Enemy::setDefaultPosition() {
    // The depth changes only on landing, so the picture keeps its front depth while it flies back.
    hopTo(m_home, kJumpBackSeconds, [this] { setLayerCharaPosition(Depth::Home); });
}

void Enemy::setFrontPosition(int cardId, Vec2 position) {
    setLayerCharaPosition(Depth::Front);
    hopTo(position, kJumpOutSeconds,
          [this, cardId] { ballon(convertString(masterRow("behavior", cardId), "name"), 1); });
}

void Enemy::behavior(int, UserDataCallback onUserData) {
    m_ready = false;
    // The lunge is not waited for: m_ready is true again before it has played. The moves by -70
    // and 70 cancel out, so the picture ends where it began.
    at("player").run(
        act::sequence({act::moveBy(0.06f, kLunge), act::moveBy(0.25f, Vec2{} - kLunge, engine::Ease::Out)}));
    onUserData(nullptr, {.text = {}, .integer = 1});
    m_ready = true;
}

void Enemy::hopTo(Vec2 position, float seconds, Callback onLanding) {
    m_ready = false;
    const auto landed = guarded([this, onLanding = std::move(onLanding)] {
        onLanding();
        m_ready = true;
    });
    parent()->run(act::sequence({act::jumpTo(seconds, position, kJumpHeight), act::call(landed)}));
}
