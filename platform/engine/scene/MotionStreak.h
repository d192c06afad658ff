// A fading ribbon along the way this node has moved through its parent.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

class MotionStreak : public Node {
public:
    /// The ribbon gains a joint whenever the node has moved `minSegment` points. The picture is stretched along it.
    MotionStreak(float fadeSeconds, float minSegment, float width, Color color, const std::string& picture);

    void setAdditive(bool additive) { m_additive = additive; }

    void update(float seconds) override;
    void draw(Canvas& canvas, const DrawState& state) override;

private:
    struct Joint {
        Vec2 position;
        float age = 0;
    };

    /// From a joint to the ribbon's edge.
    Vec2 across(std::size_t index) const;

    float m_fadeSeconds;
    float m_minSegment;
    float m_width;
    Picture m_picture;
    bool m_additive = false;
    std::vector<Joint> m_joints;
};

}  // namespace engine
