/*
 * Keeps the scene tree: who holds whom, in which order siblings stand, and how a node's space maps
 * to its parent's. A parent holds references to its children, while a child has only a plain
 * pointer back, so m_parent and the parent's list must change together. Adding detaches a child
 * but leaves its actions; removal detaches and then cleans up.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "core/Fault.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {
std::uint64_t s_arrivals = 0;
}

Node::Node() = default;

Node::~Node() {
    if (m_setAside) --s_setAside;
    // Children held elsewhere can outlive this node and must not keep a dangling parent.
    for (const Ref<Node>& child : m_children) child->m_parent = nullptr;
}

void Node::adopt(Node& child) {
    // A cycle would make the walks up through m_parent endless.
    if (child.contains(*this)) return reportFault(child.path() + ": a node cannot be added beneath itself");
    child.detach();
    child.m_parent = this;
    child.m_arrival = ++s_arrivals;
    insertInOrder(child);
    child.setInScene(m_inScene);
    // It may come out from under the pause that set its actions aside.
    child.wakeBeneath();
}

void Node::insertInOrder(Ref<Node> child) {
    const auto rank = [](const Ref<Node>& node) { return std::pair(node->m_zOrder, node->m_arrival); };
    // Among the (z, arrival) pairs (0, 1), (0, 4) and (1, 2), a newcomer (0, 5) goes in before (1,
    // 2).
    const auto place = std::ranges::upper_bound(m_children, rank(child), {}, rank);
    m_children.insert(place, std::move(child));
}

void Node::setZOrder(int zOrder) {
    if (std::exchange(m_zOrder, zOrder) == zOrder || !m_parent) return;
    // Keeps the node alive while it is out of the list. Its arrival is unchanged, so it keeps its
    // rank among equals.
    Ref<Node> self = *this;
    std::erase(m_parent->m_children, self);
    m_parent->insertInOrder(std::move(self));
}

void Node::detach() {
    if (!m_parent) return;
    // The parent's reference may be the last, and the erase below drops it.
    autorelease();
    Node& parent = *std::exchange(m_parent, nullptr);
    // Searched from the end, where removeAllChildren takes them.
    const auto found = std::find(parent.m_children.rbegin(), parent.m_children.rend(), Ref<Node>(*this));
    parent.m_children.erase(std::next(found).base());
    m_culled = false;
    setInScene(false);
    parent.childRemoved(*this);
}

void Node::removeFromParent() {
    detach();
    cleanUp();
}

void Node::removeChild(std::string_view name) {
    if (Node* child = findPath(name)) child->removeFromParent();
}

void Node::removeAllChildren() {
    while (!m_children.empty()) m_children.back()->removeFromParent();
}

void Node::setInScene(bool inScene) {
    // A subtree shares one value, so an unchanged node needs no walk beneath it.
    if (std::exchange(m_inScene, inScene) == inScene) return;
    for (const Ref<Node>& child : m_children) child->setInScene(inScene);
}

bool Node::contains(const Node& other) const {
    const Node* node = &other;
    while (node && node != this) node = node->m_parent;
    return node != nullptr;
}

Node* Node::findPath(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const Ref<Node>& child : m_children) {
        // Only the first child of that name is searched; a later namesake is not tried if the rest
        // of the path fails.
        if (child->m_name == first) return slash == path.npos ? child.get() : child->findPath(path.substr(slash + 1));
    }
    return nullptr;
}

Node* Node::findBeneath(std::string_view name) const {
    std::vector<const Node*> queue{this};
    // Breadth first, and by index because the queue grows during the walk.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (const Ref<Node>& child : queue[i]->m_children) {
            if (child->m_name == name) return child.get();
            if (!child->m_children.empty()) queue.push_back(child.get());
        }
    }
    return nullptr;
}

std::string Node::path() const {
    const std::string above = m_parent ? m_parent->path() : "";
    return above.empty() || m_name.empty() ? above + m_name : above + "/" + m_name;
}

void Node::reportMissing(std::string_view wanted) const {
    const char* problem = findPath(wanted) ? "\" is of another type" : "\" is missing";
    reportFault("node \"" + std::string(wanted) + "\" beneath \"" + path() + problem);
}

void Node::abortOnMissing() {
    std::abort();
}

Transform Node::transform() const {
    Transform result{m_scale.x, 0, 0, m_scale.y, m_position.x, m_position.y};
    if (m_rotation != 0) {
        const float radians = -m_rotation * std::numbers::pi_v<float> / 180;
        const float cos = std::cos(radians);
        const float sin = std::sin(radians);
        result = {cos * m_scale.x, sin * m_scale.x, -sin * m_scale.y, cos * m_scale.y, m_position.x, m_position.y};
    }
    if (m_anchor != Vec2()) {
        const Size extent = size();
        const Vec2 pivot(m_anchor.x * extent.width, m_anchor.y * extent.height);
        // Size 100 by 40, anchor (0.5, 0.5), scale 2 and position (200, 100) give a pivot of (50,
        // 20) and an origin of (100, 60); positioned by corner, the origin is (150, 80).
        const Vec2 origin = result.apply(-pivot) + (m_positionedByCorner ? pivot : Vec2());
        result.tx = origin.x;
        result.ty = origin.y;
    }
    return result;
}

Transform Node::worldTransform() const {
    return m_parent ? m_parent->worldTransform() * transform() : transform();
}

bool Node::isShown() const {
    return m_inScene && m_visible && (!m_parent || m_parent->isShown());
}

void Node::setOpacity(int opacity) {
    m_opacity = std::clamp(opacity, 0, 255);
}

// The size is taken once; a later setDesignSize leaves existing layers as they are.
Layer::Layer() {
    positionByCorner();
    setSize(Director::instance().designSize());
}

}  // namespace engine
