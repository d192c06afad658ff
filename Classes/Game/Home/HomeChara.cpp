/*
 * Runs a deck member at home as a small state machine. changeAi enters the state chosen
 * beforehand, arranges for its end and then draws the following one. A tap may say a comment and
 * breaks into this cycle with a jump.
 */
#include "Game/Home/HomeChara.h"

#include "System/Buttons.h"
#include "System/MasterData.h"
#include "System/Random.h"
#include "engine/ui/Button.h"

namespace {
/// The "space" of the comments that are said at home.
constexpr int kHomeSpace = -1;
}  // namespace

void HomeChara::Setting(int masterId, bool flip, int index) {
    Chara::Setting(masterId, flip, index);
    setAnime("base_loop");
    m_aiState = m_nextAiState = kWait;

    auto& tap = add(create<Button>("test.png"), "tap", 2);
    // At a width of 200 the anchor's x is 1, so the button spans -100 to 100.
    tap.setPosition({100, getCenterPos().y});
    // Anchored so that it covers the figure, which stands on this node's origin.
    tap.setAnchor({0.5f + tap.position().x / tap.size().width, tap.position().y / tap.size().height});
    tap.setOpacity(0);
    onPress(passThrough(tap), Se::CharaTap, [this] { tapped(); });
}

void HomeChara::tapped() {
    const int comment = choiceComment(kHomeSpace);
    if (comment != -1) ballon(convertString(masterRow("comment", comment), "comment"), 3.0f);
    // A tap in mid-jump can still bring a comment, but starts no second jump.
    if (m_aiState == kJump) return;
    // Ends the interrupted state's actions before the jump begins.
    stopAllActions();
    m_nextAiState = kJump;
    changeAi();
}

void HomeChara::changeAi() {
    const int previous = std::exchange(m_aiState, m_nextAiState);
    const Callback next = [this] { changeAi(); };
    switch (m_aiState) {
        case kWait: after(0.1f, next); break;
        case kIdle:
            // Idle following idle lets the loop run on unbroken.
            if (previous != kIdle) setAnime("base_loop");
            after(static_cast<float>(Random::getRandom(5, 0) + 1), next);
            break;
        case kRun: {
            const Vec2 target = randomSpot();
            run(target, Random::getRandomFloat(3.0f, 1.0f));
            break;
        }
        case kJump: run(act::sequence({act::jumpBy(0.25f, {}, 50), act::call(next)})); break;
    }
    setAiDefault();
}

void HomeChara::setAiDefault() {
    // Weights follow the order of State: waiting is never drawn again, idling has 80 in 100,
    // running and jumping 10 each.
    m_nextAiState = Random::getRandomCheatNum({0, 80, 10, 10});
}

Vec2 HomeChara::randomSpot() const {
    const engine::Rect area = parent()->parent()->at("area").bounds();
    return {Random::getRandomFloat(area.right(), area.x), Random::getRandomFloat(area.top(), area.y)};
}
