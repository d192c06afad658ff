/*
 * Builds a ribbon from joints that update records and ages, and that draw joins with one quad
 * between each two neighbours. Joints run from oldest to newest and leave once their age reaches
 * the fade time.
 */
#include "engine/scene/MotionStreak.h"

#include <algorithm>

#include "engine/render/Canvas.h"

namespace engine {

MotionStreak::MotionStreak(float fadeSeconds, float minSegment, float width, Color color, const std::string& picture)
    : m_fadeSeconds(fadeSeconds), m_minSegment(minSegment), m_width(width), m_picture(Picture::load(picture)) {
    setColor(color);
    scheduleUpdate();
}

void MotionStreak::update(float seconds) {
    for (Joint& joint : m_joints) joint.age += seconds;
    std::erase_if(m_joints, [this](const Joint& joint) { return joint.age >= m_fadeSeconds; });
    if (m_joints.empty() || (position() - m_joints.back().position).length() >= m_minSegment) {
        m_joints.push_back({position()});
    }
}

// The edge lies at right angles to the line between the joint's neighbours, half the width away:
// for width 10 and neighbours (0, 0) and (0, 8) the result is (5, 0). Neighbours that coincide
// give zero, which avoids a division by zero.
Vec2 MotionStreak::across(std::size_t index) const {
    const Vec2 before = m_joints[index == 0 ? 0 : index - 1].position;
    const Vec2 along = m_joints[std::min(index + 1, m_joints.size() - 1)].position - before;
    return along == Vec2() ? Vec2() : Vec2(along.y, -along.x) * (m_width / 2 / along.length());
}

void MotionStreak::draw(Canvas& canvas, const DrawState& state) {
    if (!m_picture || !parent()) return;
    // Joints are stored in the parent's space, so the node's own transform must not be applied to
    // them.
    const Transform toDesign = parent()->worldTransform();
    const auto corner = [&](std::size_t index, float side) {
        const Joint& joint = m_joints[index];
        const Color fade(255, 255, 255, static_cast<int>(255 * (1 - joint.age / m_fadeSeconds)));
        return Canvas::Corner{toDesign.apply(joint.position + across(index) * (2 * side - 1)),
                              {side, index / (m_joints.size() - 1.0f)},
                              state.tint * fade};
    };
    for (std::size_t index = 1; index < m_joints.size(); ++index) {
        canvas.drawQuad(m_picture, {corner(index - 1, 0), corner(index - 1, 1), corner(index, 1), corner(index, 0)},
                        m_additive ? Blend::Additive : Blend::Normal);
    }
}

}  // namespace engine
