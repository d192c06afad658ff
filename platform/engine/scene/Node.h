// One thing in the scene: its place among its parent's children, its transform and look, and what runs on it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Geometry.h"
#include "core/Object.h"
#include "engine/action/Action.h"

namespace engine {

class Canvas;

/// What a node inherits when it is drawn, its own share included.
struct DrawState {
    Transform transform;  ///< From the node's space to the design space.
    Color tint;           ///< The alpha is the opacity.
};

constexpr int kNoTag = -1;

class Node : public Object {
public:
    Node();
    ~Node() override;

    /// Adds `child` and returns it. A child that had another parent moves here, its actions still running.
    template <std::derived_from<Node> T>
    T& add(T& child) {
        adopt(child);
        return child;
    }
    template <std::derived_from<Node> T>
    T& add(T& child, std::string name, int zOrder = 0) {
        child.setName(std::move(name));
        child.setZOrder(zOrder);
        return add(child);
    }
    /// Stops the actions and schedules of the whole subtree. A removed node lives at least to the end of the frame.
    void removeFromParent();
    /// Does nothing when there is no such child.
    void removeChild(std::string_view name);
    void removeAllChildren();

    Node* parent() const { return m_parent; }
    /// Back to front: by z order, then by arrival. Copy the list to add or remove while walking it.
    const std::vector<Ref<Node>>& children() const { return m_children; }
    bool isInScene() const { return m_inScene; }
    /// True for the node itself and everything beneath it.
    bool contains(const Node& other) const;

    /// The node at a path of child names such as "main/board/name", or null if there is none of that type.
    template <class T = Node>
    T* find(std::string_view path) const {
        return dynamic_cast<T*>(findPath(path));
    }
    /// Like find, for a node that must be there. A missing one is a fault, and a stand-in takes its place.
    template <class T = Node>
    T& at(std::string_view path) const {
        if (T* node = find<T>(path)) return *node;
        reportMissing(path);
        if constexpr (std::is_default_constructible_v<T>) {
            return create<T>();
        } else {
            abortOnMissing();
        }
    }
    /// The nearest node of that name at any depth.
    Node* findBeneath(std::string_view name) const;
    /// The names from the root down, for messages.
    std::string path() const;
    /// What the node shows (a text, a picture's name), for tree dumps.
    virtual std::string describe() const { return {}; }

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    int zOrder() const { return m_zOrder; }
    /// Children below 0 are drawn behind their parent.
    void setZOrder(int zOrder);

    /// Where the anchor lies in the parent's space, whose origin is the parent's bottom left corner.
    Vec2 position() const { return m_position; }
    void setPosition(Vec2 position) { m_position = position; }
    void setX(float x) { m_position.x = x; }
    void setY(float y) { m_position.y = y; }
    /// A share of the size; (0, 0) at first.
    Vec2 anchor() const { return m_anchor; }
    void setAnchor(Vec2 anchor) { m_anchor = anchor; }
    /// Virtual so that a label can lay itself out only when asked.
    virtual Size size() const { return m_size; }
    virtual void setSize(Size size) { m_size = size; }
    Vec2 scale() const { return m_scale; }
    void setScale(Vec2 scale) { m_scale = scale; }
    void setScale(float scale) { m_scale = {scale, scale}; }
    void setScaleX(float scale) { m_scale.x = scale; }
    void setScaleY(float scale) { m_scale.y = scale; }
    /// Degrees, clockwise.
    float rotation() const { return m_rotation; }
    void setRotation(float degrees) { m_rotation = degrees; }

    /// From this node's space to its parent's.
    Transform transform() const;
    Transform worldTransform() const;
    Vec2 toWorld(Vec2 local) const { return worldTransform().apply(local); }
    Vec2 fromWorld(Vec2 world) const { return worldTransform().inverse().apply(world); }
    /// The upright box around the node, in its parent's space and in the design space.
    Rect bounds() const { return transform().bounds({{}, size()}); }
    Rect worldBounds() const { return worldTransform().bounds({{}, size()}); }

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    /// In the scene, and visible along with all its ancestors.
    bool isShown() const;
    /// Set by a list on the rows far outside its clip, which are then neither drawn nor touched.
    bool isCulled() const { return m_culled; }
    void setCulled(bool culled) { m_culled = culled; }
    /// Opacity (0 to 255) and colour pass down to the children; these are the node's own.
    int opacity() const { return m_opacity; }
    void setOpacity(int opacity);
    Color color() const { return m_color; }
    void setColor(Color color) { m_color = {color.r, color.g, color.b}; }
    /// The rectangle of its own space outside which the node and its children are neither drawn nor touched.
    const std::optional<Rect>& clip() const { return m_clip; }
    void setClip(std::optional<Rect> clip) { m_clip = clip; }
    /// Drawn and touched over the whole frame, whatever its ancestors clip: a dialog's backing dims the walls beside
    /// its layer, and takes the touches there.
    bool ignoresClips() const { return m_ignoresClips; }
    void setIgnoresClips(bool ignores) { m_ignoresClips = ignores; }

    /// Draws the node itself, not its children.
    virtual void draw(Canvas&, const DrawState&) {}

    /// Actions, schedules and update() move on only while the node is in the scene, and first in the next frame.
    void run(ActionRef action, int tag = kNoTag);
    /// Runs a delay and then `callback`, as one action.
    void after(float seconds, Callback callback, int tag = kNoTag);
    void stopAction(int tag);
    void stopAction(const Action& action);
    void stopAllActions();
    bool hasAction(int tag) const;
    bool hasActions() const;
    /// While set, the actions of this node and of everything beneath it wait where they are: a list pauses the endless
    /// effects of rows scrolled out of sight, so that its cost per frame does not grow with its length.
    void setActionsPaused(bool paused) {
        if (std::exchange(m_actionsPaused, paused) && !paused) wakeBeneath();
    }
    /// Whether this node or one above it has its actions paused.
    bool actionsWait() const;

    /// Has update() called once a frame, after all actions.
    void scheduleUpdate();
    void unscheduleUpdate() { m_updates = false; }
    virtual void update(float /*seconds*/) {}
    /// Calls `callback` every `interval` seconds, at most once a frame. It replaces a schedule of the same key.
    void schedule(std::string key, float interval, Callback callback);
    void unschedule(std::string_view key);

    /// Wraps a callback that can outlive this node: it does nothing once the node has left the scene.
    template <class Function>
    auto guarded(Function function) {
        return [self = Weak<Node>(*this), function = std::move(function)](auto&&... arguments) {
            if (self && self->isInScene()) function(std::forward<decltype(arguments)>(arguments)...);
        };
    }

protected:
    /// Makes the anchor only the pivot of scale and rotation, as it is for a Layer.
    void positionByCorner() { m_positionedByCorner = true; }
    virtual void childRemoved(Node&) {}

private:
    friend class Director;
    friend class Scheduler;
    struct RunningAction;
    struct Timer;

    void adopt(Node& child);
    void insertInOrder(Ref<Node> child);
    void detach();
    void cleanUp();
    void setInScene(bool inScene);
    Node* findPath(std::string_view path) const;
    void reportMissing(std::string_view path) const;
    [[noreturn]] static void abortOnMissing();

    void stopActions(const std::function<bool(const RunningAction&)>& matches);
    void advanceActions(float seconds);
    void advanceSchedules(float seconds);
    bool hasWork() const { return m_updates || !m_actions.empty() || !m_timers.empty(); }
    /// Whether all the node has to do is actions that wait.
    bool onlyWaits() const { return !m_updates && m_timers.empty() && !m_actions.empty() && actionsWait(); }
    /// Gives the nodes of the subtree that wait out of the scheduler's list back to it.
    void wakeBeneath();

    Node* m_parent = nullptr;
    std::vector<Ref<Node>> m_children;
    std::string m_name;
    int m_tag = kNoTag;
    int m_zOrder = 0;
    std::uint64_t m_arrival = 0;

    Vec2 m_position;
    Vec2 m_anchor;
    Size m_size;
    Vec2 m_scale{1, 1};
    float m_rotation = 0;
    std::optional<Rect> m_clip;
    Color m_color;
    int m_opacity = 255;
    bool m_visible = true;
    bool m_culled = false;
    bool m_actionsPaused = false;
    bool m_ignoresClips = false;
    bool m_inScene = false;
    bool m_positionedByCorner = false;

    bool m_updates = false;
    bool m_enlisted = false;
    /// Out of the scheduler's list while its actions wait, so that a long list of paused rows costs nothing a
    /// frame; it keeps its place in the order for when it wakes.
    bool m_setAside = false;
    std::uint64_t m_enlistOrder = 0;
    static inline int s_setAside = 0;
    std::vector<std::shared_ptr<RunningAction>> m_actions;
    std::vector<std::shared_ptr<Timer>> m_timers;
};

/// The base of screens and actors. It starts as large as the screen, and its anchor never shifts it.
class Layer : public Node {
public:
    Layer();
};

}  // namespace engine
