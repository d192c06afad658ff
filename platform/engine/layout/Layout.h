// Layout files (".csb"): a tree of nodes and the named animations that move them.
// Each file is checked and parsed once; loading it again only builds the nodes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

struct Animation;
struct LayoutFile;

/// The root of a fresh copy of the layout. A missing or broken file is a fault, and yields an empty node.
Node& loadLayout(const std::string& file);

enum class Loop { No, Yes };

/// Plays a layout's animations on a node, which need not be that layout's root: the tracks find their nodes by name
/// beneath it. While playing it is one of the node's actions, and stops with them. Several may run on one node.
class Timeline : public Action {
public:
    static constexpr float kFramesPerSecond = 60;

    Timeline(Node& node, const std::string& file);

    /// Shows the animation's first frame at once, and drops whatever this timeline was playing.
    /// `onEnd` is called at the end of every pass. An unknown name is a fault; its `onEnd` still comes.
    Timeline& play(const std::string& animation, Loop loop = Loop::No, Callback onEnd = {});
    void stop();
    bool hasAnimation(const std::string& animation) const;

    float speed() const { return m_speed; }
    Timeline& setSpeed(float speed);
    /// Hears each event frame, once a pass and in order however large the time step.
    Timeline& onEvent(std::function<void(const std::string&)> callback);

    void start(Node&) override {}
    std::optional<float> advance(ActionRun& run, float seconds) override;

private:
    void bindTracks();
    void showFrame(float frame);
    bool fireEvents(const ActionRun& run);

    Weak<Node> m_node;
    std::string m_fileName;
    std::shared_ptr<const LayoutFile> m_file;
    const Animation* m_animation = nullptr;
    std::vector<Weak<Node>> m_targets;
    Loop m_loop = Loop::No;
    float m_speed = 1;
    float m_frame = 0;
    float m_shownFrame = 0;
    std::size_t m_nextEvent = 0;
    Callback m_onEnd;
    std::function<void(const std::string&)> m_onEvent;
};

/// Starts a new timeline of `file` on `node`. Hold it in a Ref to play another animation after it has ended.
Timeline& playTimeline(Node& node, const std::string& file, const std::string& animation, Loop loop = Loop::No,
                       Callback onEnd = {});

}  // namespace engine
