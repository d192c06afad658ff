/*
 * Turns a part's tracks into the state of a scene node and draws its picture. A player calls pose
 * with the motion's frame; that samples the tracks, and a changed picture name leads through show
 * to a new picture and drawing area, which draw then uses. The count of living particle nodes is
 * shared by all players and limits how many more they build.
 */
#include "anim/PartNode.h"

#include <cmath>

#include "anim/Pack.h"
#include "core/Fault.h"
#include "engine/render/Canvas.h"

namespace anim {
namespace {

int rounded(float value) {
    return static_cast<int>(std::lround(value));
}

engine::Picture load(const PackPicture& source) {
    if (!source.rect) return engine::Picture::load(source.image);
    const engine::Picture sheet = engine::Picture::loadBeside(source.packFile, source.image);
    if (!sheet) return {};
    const engine::Rect& rect = *source.rect;
    if (rect.x >= 0 && rect.y >= 0 && rect.right() <= sheet.rect.width && rect.top() <= sheet.rect.height) {
        return sheet.part(rect);
    }
    engine::reportFault(source.packFile + ": a picture lies outside " + source.image);
    return {};
}

}  // namespace

PartNode::PartNode(const Part& part) : m_particle(part.particle), m_additive(part.additive) {
    setName(part.name);
    // The flag counts as 0 or 1. The node keeps its own copy, so the destructor takes off exactly
    // what was added.
    s_particles += m_particle;
}

PartNode::~PartNode() {
    s_particles -= m_particle;
}

void PartNode::pose(const Pack& pack, const Part& part, float frame) {
    setVisible(part.visible.at(frame) != 0);
    setPosition({part.x.at(frame), part.y.at(frame)});
    setRotation(part.rotation.at(frame));
    setScale({part.scaleX.at(frame), part.scaleY.at(frame)});
    setOpacity(rounded(part.opacity.at(frame) * 255));
    setColor({rounded(part.red.at(frame)), rounded(part.green.at(frame)), rounded(part.blue.at(frame))});
    setZOrder(rounded(part.z.at(frame)));
    if (!part.pictures.empty()) show(pack, part.pictures[rounded(part.picture.at(frame))]);
}

void PartNode::show(const Pack& pack, const std::string& pictureName) {
    if (pictureName == m_pictureName) return;
    // Stored before loading, so a picture that fails is reported once and not at every frame.
    m_pictureName = pictureName;
    const PackPicture* source = pack.findPicture(pictureName);
    m_picture = source ? load(*source) : engine::Picture();
    if (!m_picture) return;
    const engine::Size size(m_picture.rect.width * source->scale, m_picture.rect.height * source->scale);
    // The pivot is a share of the size and lands on the node's origin. A 200 by 100 picture at
    // scale 0.5 is 100 by 50; with pivot (0.5, 0) its area starts at (-50, 0).
    m_area = {{-size.width * source->pivot.x, -size.height * source->pivot.y}, size};
}

void PartNode::draw(engine::Canvas& canvas, const engine::DrawState& state) {
    const engine::Blend blend = m_additive ? engine::Blend::Additive : engine::Blend::Normal;
    if (m_picture) canvas.drawPicture(m_picture, m_area, state, blend);
}

}  // namespace anim
