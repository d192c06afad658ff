/*
 * Runs a motion by advancing a fractional frame number, firing the keys it has passed and posing
 * one node per part. play drops the old nodes, looks up the motion and builds new ones; update
 * then moves time on until the loops are used up. Callbacks may change the player in the middle of
 * an update, so each step that follows one first checks that the motion is still the same.
 */
#include "anim/Player.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "anim/Pack.h"
#include "anim/PartNode.h"
#include "core/Fault.h"

namespace anim {

Player::Player() = default;
Player::~Player() = default;

void Player::setData(const std::string& dataKey) {
    clearParts();
    m_pack = findPack(dataKey);
    if (m_pack) {
        setSize(m_pack->size);
    } else {
        engine::reportFault("no animation pack has the key " + dataKey);
    }
}

void Player::play(const std::string& motion, int loops) {
    const std::string name = motion;  // It may be our own motionName().
    clearParts();
    m_motionName = name;
    m_motion = m_pack ? m_pack->findMotion(name) : nullptr;
    // A negative count becomes endless.
    m_loopsLeft = std::max(loops, kEndless);
    m_playing = true;
    scheduleUpdate();
    if (m_motion) {
        buildParts();
        pose();
    } else if (m_pack) {
        engine::reportFault(m_pack->file + ": no motion " + name);
    }
}

int Player::frameCount() const {
    return m_motion ? m_motion->frames : 0;
}

engine::Node* Player::part(std::string_view name) const {
    const auto found = std::ranges::find_if(m_parts, [name](const auto& part) { return part && part->name() == name; });
    return found == m_parts.end() ? nullptr : found->get();
}

void Player::update(float seconds) {
    if (!m_playing || !std::isfinite(seconds) || seconds < 0) return;
    // A callback may remove the player from its parent; this reference keeps it alive until update
    // returns.
    const engine::Ref<Player> keepAlive = this;
    if (!m_motion) {
        if (m_loopsLeft != kEndless) finish();
        return;
    }

    const int frames = m_motion->frames;
    m_frame += static_cast<double>(seconds) * m_motion->fps * (isFast() ? kFastSpeed : 1);
    // Without keys an endless motion can drop whole passes at once. With keys each pass is walked
    // below, so that none is missed.
    if (m_loopsLeft == kEndless && m_motion->keys.empty()) m_frame = std::fmod(m_frame, frames);
    // With 30 frames and three loops left, frame 75 fires the rest of this pass, goes to 45 and
    // two loops, then to 15 and one loop, and is posed there.
    while (fireKeys()) {
        if (m_frame < frames) return pose();
        if (m_loopsLeft != kEndless && --m_loopsLeft == 0) {
            m_frame = frames;
            pose();
            return finish();
        }
        m_frame -= frames;
        m_nextKey = 0;
    }
}

/// Fires the keys of this pass that are due. False when a callback has removed the player or changed its motion.
bool Player::fireKeys() {
    // The callback may call setData, which lets go of the pack; this share keeps the keys and the
    // data passed to it alive.
    const std::shared_ptr<const Pack> keepKeys = m_pack;
    const unsigned take = m_take;
    const bool wasInScene = isInScene();
    const std::vector<UserDataKey>& keys = m_motion->keys;
    while (m_nextKey < keys.size() && keys[m_nextKey].frame <= m_frame) {
        const UserData& data = keys[m_nextKey++].data;
        // Called through a copy, since the callback may replace itself while it runs.
        if (const UserDataCallback callback = m_onUserData) callback(this, data);
        if (m_take != take || isInScene() != wasInScene) return false;
    }
    return true;
}

void Player::finish() {
    // The state is settled before the callback, so a play made there is not undone.
    m_playing = false;
    unscheduleUpdate();
    if (const EndCallback callback = m_onEnd) callback(this);
}

void Player::clearParts() {
    for (const auto& part : std::exchange(m_parts, {})) {
        if (part && part->parent() == this) part->removeFromParent();
    }
    m_motion = nullptr;
    m_motionName.clear();
    m_frame = 0;
    m_nextKey = 0;
    m_playing = false;
    ++m_take;
}

void Player::buildParts() {
    m_parts.reserve(m_motion->parts.size());
    for (const Part& part : m_motion->parts) {
        // Parents come earlier in the list, so their nodes exist by now. A part whose parent was
        // left out is left out too.
        engine::Node* parent = part.parent ? static_cast<engine::Node*>(m_parts[*part.parent].get()) : this;
        const bool fits = parent && (!part.particle || PartNode::particleCount() < effectBufferSize());
        // The null keeps m_parts in step with the motion's parts, which pose pairs by index.
        m_parts.emplace_back(fits ? &parent->add(engine::create<PartNode>(part)) : nullptr);
    }
}

void Player::pose() {
    for (std::size_t i = 0; i < m_parts.size(); ++i) {
        if (m_parts[i]) m_parts[i]->pose(*m_pack, m_motion->parts[i], static_cast<float>(m_frame));
    }
}

}  // namespace anim
