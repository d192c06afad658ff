// One part of a playing motion. It draws its own picture around its origin, where children are hung.
#pragma once

#include <string>

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace anim {

struct Pack;
struct Part;

class PartNode : public engine::Node {
public:
    explicit PartNode(const Part& part);
    ~PartNode() override;

    /// The particles that exist in all players together.
    static int particleCount() { return s_particles; }

    void pose(const Pack& pack, const Part& part, float frame);

    void draw(engine::Canvas& canvas, const engine::DrawState& state) override;
    std::string describe() const override { return m_pictureName; }

private:
    void show(const Pack& pack, const std::string& pictureName);

    static inline int s_particles = 0;

    bool m_particle;
    bool m_additive;
    std::string m_pictureName;
    engine::Picture m_picture;
    engine::Rect m_area;
};

}  // namespace anim
