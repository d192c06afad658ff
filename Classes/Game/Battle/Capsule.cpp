/*
 * Runs a capsule's motions, moves and coin. Each motion goes through setAnime, which puts in a new
 * player, places the node in its row or the lifted layer, and hangs a new coin on the motion's
 * face part. awaitAnime and awaitMove do the bookkeeping behind isReady. Setting must come first:
 * m_side is -1 until then and indexes kLooks.
 */
#include "Game/Battle/Capsule.h"

#include "Game/Battle/Battle.h"
#include "System/Easing.h"
#include "System/Log.h"
#include "System/Motions.h"
#include "engine/scene/MotionStreak.h"
#include "engine/text/BitmapText.h"

namespace {

/// What differs between the player's large capsules and the opponent's.
struct SideLook {
    const char* letter;
    const char* size;
    const char* facePart;
    const char* coinLayout;
    float radius;
};
constexpr PerSide<SideLook> kLooks{
    {{"a", "l", "soul_l_na", "CoinL.csb", 40}, {"b", "m", "soul_m_na", "CoinM.csb", 36}}};

constexpr std::array kLockIcons{"debuff_0", "debuff_1", "debuff_2"};
constexpr float kShotSeconds = 0.2f;

// Locks fill the icons from the first one on, without gaps: noUp 1 and noSelect 1 put up_ng.png on
// debuff_0 and use_ng.png on debuff_1, and hide debuff_2. noChange shares the first lock with
// noUp, so there are never more than three.
void showLocks(const Node& face, const OtaData& data) {
    std::vector<const char*> locks;
    if (data.noUp > 0 || data.noChange > 0) locks.push_back("up_ng.png");
    if (data.noChange > 0) locks.push_back("down_ng.png");
    if (data.noSelect > 0) locks.push_back("use_ng.png");

    for (std::size_t i = 0; i < kLockIcons.size(); ++i) {
        auto& icon = face.at<Sprite>(kLockIcons[i]);
        icon.setVisible(i < locks.size());
        if (icon.isVisible()) icon.setTexture(locks[i]);
    }
}

}  // namespace

void Capsule::Setting(int slot, const OtaData& data, int side) {
    m_slot = slot;
    m_data = data;
    m_side = side;
    m_shown = data.value;
    setVisible(!data.empty());
    reCreateAnime();
    scheduleUpdate();
    setDefaultPosition();
    // The flag is used up here, so the sound comes once per setLockChanged.
    if (std::exchange(m_lockChanged, false)) playSe(Se::CapsuleLock);
    gameLog("Capsule::Setting");
}

void Capsule::changeSetting(const OtaData& data) {
    // Shown before the comparison, because selectShotCapsule hides the node but keeps its record,
    // and an equal record returns on the next line.
    if (!data.empty()) setVisible(true);
    if (data == m_data) return;
    if (data.empty()) {
        setVisible(false);
    } else {
        Setting(m_slot, data, m_side);
    }
}

void Capsule::turnInit() {
    // layout() is the parent's parent, so it gives the same node from the row and from the lifted
    // layer only while both are direct children of the layout.
    Node& row = layout().at(sret("cap_main_%d", m_side));
    if (parent() != &row) row.add(*this);
}

void Capsule::setDefaultPosition() {
    turnInit();
    setPosition(placeOf(m_side, m_slot));
}

void Capsule::defaultAnime() {
    setAnime("default", "default", anim::kEndless, Lift::No);
    setDefaultPosition();
}

void Capsule::selectCapsule() {
    startUIAnime("flash_loop", true);
    setDefaultPosition();
}

void Capsule::reCapsule() {
    m_shown = m_data.value;
    awaitAnime("in", "in", Lift::Yes, [this] { defaultAnime(); });
}

void Capsule::changeNumber(int value) {
    // Taken before m_data.value changes at the end. From 3 to 5 it gives 2, the text "+2" and the
    // "up" motion; no change gives "+-0" without motion or sound. The coin's number follows later,
    // as update eases m_shown.
    const int change = truncated(static_cast<double>(value) - m_data.value);
    std::string text = "+-0";
    if (change < 0) {
        text = sret("%d", change);
        playSe(Se::PowerDown);
        awaitAnime("fall", "fall", Lift::No);
    } else if (change > 0) {
        text = sret("+%d", change);
        playSe(Se::PowerUp);
        awaitAnime("up", "up", Lift::No);
    }
    if (Battle* owner = battle()) {
        owner->textCapAnime(sret("change_%d_%d", m_side, m_slot), text, placeOf(m_side, m_slot) + centerOffset(),
                            change < 0 ? TextStyle::Fall : capsuleTextStyle(change), 0);
    }
    m_data.value = value;
}

void Capsule::changeType(int type) {
    // The first half turns the old colour away, so its coin is made before the type changes.
    awaitAnime("change", "change_0", Lift::No, [this] { awaitAnime("change", "change_1", Lift::No); });
    m_data.type = type;
}

void Capsule::deleteCapsule() {
    playSe(Se::CapsuleDelete);
    awaitAnime("down", "down", Lift::No, [this] { vanish(); });
}

void Capsule::deleteJumpCapsule(int toSide, int toSlot) {
    playSe(Se::CapsuleJump);
    awaitMove(act::jumpTo(0.4f, placeOf(toSide, toSlot), 70), [this] { vanish(); });
}

void Capsule::setExhange(int toSlot, int toSide, Callback onEnd) {
    playSe(Se::CapsuleJump);
    awaitMove(act::jumpTo(0.5f, placeOf(toSide, toSlot), 150), std::move(onEnd));
}

void Capsule::moveCapsule(Vec2 offset, float seconds, Callback onEnd) {
    awaitMove(act::moveBy(seconds, offset, engine::Ease::InOut), std::move(onEnd));
}

void Capsule::selectHitCapsule() {
    awaitAnime("flying", "flying_0", Lift::Yes, [this] { setAnime("flying", "flying_1", anim::kEndless, Lift::Yes); });
}

void Capsule::selectShotCapsule(Vec2 target, Callback onEnd) {
    playSe(Se::CapsuleFly);
    const Vec2 control{target.x + (target.x - position().x) / 3, (target.y - position().y) / 2};
    const Vec2 offset = centerOffset();

    auto& streak = create<engine::MotionStreak>(0.15f, 1.0f, 80.0f, engine::kWhite,
                                                sret("ui_battle_icon_%02d_m.png", m_data.type));
    streak.setAdditive(true);
    streak.setPosition(getCenterPosition());
    parent()->add(streak, "streak", -1);
    // This is the capsule's own path shifted by centerOffset, so that the trail follows the coin's
    // centre and ends on the target.
    streak.run(
        act::sequence({act::bezierTo(kShotSeconds, control + offset, control + offset, target), act::removeSelf()}));

    // onEnd and the last motion start while this move still counts, so isReady stays false until
    // flying_3 has ended.
    awaitMove(act::bezierTo(kShotSeconds, control, control, target - offset), [this, onEnd = std::move(onEnd)] {
        if (onEnd) onEnd();
        playSe(Se::CapsuleArrive);
        awaitAnime("flying", "flying_3", Lift::Yes, [this] { setVisible(false); });
    });
}

void Capsule::update(float) {
    if (Node* face = coin()) showCoin(*face);
    m_shown = easeShownNumber(m_shown, m_data.value);
}

// For the player, group "flying" and motion "flying_0" give "soul_anim_flying_a/soul_flying_0_a".
// The earlier player goes and its onEnd with it, so a motion that is cut short never reports its
// end.
void Capsule::setAnime(const char* group, const char* motion, int loops, Lift lift, Callback onEnd) {
    reCreateAnime();
    if (lift == Lift::No) {
        turnInit();
    } else if (Node& layer = layout().at("force_anime_cap"); parent() != &layer) {
        layer.add(*this);
    }

    const char* letter = kLooks[m_side].letter;
    const std::string name = sret("soul_anim_%s_%s/soul_%s_%s", group, letter, motion, letter);
    playMotion(at<anim::Player>("player"), name, loops, std::move(onEnd));
    attachCoin();
}

void Capsule::awaitAnime(const char* group, const char* motion, Lift lift, Callback onEnd) {
    setAnime(group, motion, 1, lift, [this, onEnd = std::move(onEnd)] {
        // Cleared before onEnd, which may start another awaited motion and set it again.
        m_awaitsMotion = false;
        if (onEnd) onEnd();
    });
    // Set after setAnime, which clears it on the way through reCreateAnime.
    m_awaitsMotion = true;
}

void Capsule::awaitMove(engine::ActionRef move, Callback onEnd) {
    // A count and not a flag, since moves can overlap. It drops only after onEnd, so a move
    // started there leaves no moment of readiness between the two.
    ++m_moves;
    run(act::sequence({std::move(move), act::call([this, onEnd = std::move(onEnd)] {
                           if (onEnd) onEnd();
                           --m_moves;
                       })}));
}

void Capsule::reCreateAnime() {
    // The old player's end will never come, so nothing may go on waiting for it.
    m_awaitsMotion = false;
    replacePlayer(*this, createPlayer("soul_anim/soul_anim.ssbp", "soul_anim"));
}

void Capsule::startUIAnime(const std::string& name, bool loop, Callback onEnd) {
    if (Node* face = coin()) {
        playTimeline(*face, kLooks[m_side].coinLayout, name, loop ? Loop::Yes : Loop::No, std::move(onEnd));
    }
}

void Capsule::attachCoin() {
    const SideLook& look = kLooks[m_side];
    Node* part = at<anim::Player>("player").part(look.facePart);
    if (!part) return;

    Node& face = part->add(loadLayout(look.coinLayout), "coin");
    // Type 3 gives ui_battle_icon_03_l.png for the player and ui_battle_icon_03_m.png for the
    // opponent; type -1 leaves the layout's own picture.
    if (m_data.type != -1) face.at<Sprite>("bg").setTexture(sret("ui_battle_icon_%02d_%s.png", m_data.type, look.size));
    showCoin(face);
}

void Capsule::showCoin(Node& face) {
    checkPowerup(face);
    face.at<BitmapText>("number").setString(to_string_int(m_shown));
    showLocks(face, m_data);
}

void Capsule::checkPowerup(Node& face) const {
    static const std::string kPlainFont = "fonts/ui_font.fnt";
    static const std::string kPowerupFont = "fonts/font_number2.fnt";
    const Battle* owner = battle();
    face.at<BitmapText>("number").setFont(owner && owner->getPowerup(m_side) == m_data.type ? kPowerupFont
                                                                                            : kPlainFont);
}

void Capsule::vanish() {
    // With the record cleared, the next non-empty one differs and passes through Setting, which
    // puts the node back on its place.
    m_data = {};
    setVisible(false);
}

Battle* Capsule::battle() const {
    return dynamic_cast<Battle*>(layout().parent());
}

Node* Capsule::coin() const {
    const auto* player = find<anim::Player>("player");
    const Node* part = player ? player->part(kLooks[m_side].facePart) : nullptr;
    return part ? part->find("coin") : nullptr;
}

Vec2 Capsule::placeOf(int side, int slot) const {
    // A position in the marker's own row, used as it is by capsules of the other row or the lifted
    // layer, so all of these must share an origin.
    return layout().at(sret("cap_main_%d/pos_%d", side, slot)).position();
}

Vec2 Capsule::centerOffset() const {
    // The node's position lies one radius to the left of and below the centre: a player's capsule
    // at (100, 60) has its centre at (140, 100).
    return {kLooks[m_side].radius, kLooks[m_side].radius};
}
