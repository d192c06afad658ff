/*
 * Plays the keyframe animations of a layout file on the nodes beneath a runner node. play() ends
 * the current run, chooses the animation, binds its tracks to nodes, shows frame 0 and hands the
 * timeline to the runner. advance() then turns elapsed seconds into frames, applies the tracks,
 * fires the events that are due and handles the end of a pass. Callbacks may stop or restart the
 * timeline, so run.stopped is tested after each of them before any state is used again.
 */
#include <algorithm>
#include <cmath>

#include "core/Fault.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutFile.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

/// Sums of 1/60 s fall a hair short of whole frames.
constexpr float kFrameTolerance = 1e-3f;
// Must lie below 0, so that showFrame(0) still applies a track whose last key is at frame 0.
constexpr float kBeforeFirstFrame = -1;

/// The path's first name may stand at any depth; an empty path is the runner itself.
Node* findTarget(Node& runner, std::string_view path) {
    if (path.empty()) return &runner;
    if (Node* direct = runner.find(path)) return direct;
    const std::size_t slash = path.find('/');
    // For "panel/icon", "panel" is searched for at any depth and "icon" is then looked up from
    // there. Without a slash, the whole path is the first name.
    Node* first = runner.findBeneath(path.substr(0, slash));
    return first && slash != path.npos ? first->find(path.substr(slash + 1)) : first;
}

int mixChannel(int from, int to, float t) {
    return static_cast<int>(std::lround(std::lerp(static_cast<float>(from), static_cast<float>(to), t)));
}

void applyTrack(const Track& track, float frame, Node& node) {
    // Needs at least one key, sorted by frame. It finds the first key still ahead; with the
    // tolerance, a key at 10 counts as reached at frame 9.9995.
    const auto next = std::ranges::upper_bound(track.keys, frame + kFrameTolerance, {}, &TrackKey::frame);
    const TrackKey& from = next == track.keys.begin() ? *next : *std::prev(next);
    const TrackKey& to = next == track.keys.end() ? from : *next;
    // Before the first key and after the last, both references name the same key, and the test
    // avoids dividing by zero. Otherwise `to` lies strictly after `from`. With keys at 10 and 20,
    // frame 15 gives 0.5, which the later key's curve then bends.
    const float t = &from == &to ? 0 : ease(to.curve, (frame - from.frame) / (to.frame - from.frame));
    const float number = std::lerp(from.number, to.number, t);

    switch (track.property) {
        case Property::X: return node.setX(number);
        case Property::Y: return node.setY(number);
        case Property::Scale: return node.setScale(number);
        case Property::ScaleX: return node.setScaleX(number);
        case Property::ScaleY: return node.setScaleY(number);
        case Property::Rotation: return node.setRotation(number);
        case Property::Opacity: return node.setOpacity(static_cast<int>(std::lround(number)));
        // Visibility and pictures cannot be blended, so they hold the earlier key's value until
        // the next key is reached.
        case Property::Visible: return node.setVisible(from.number != 0);
        case Property::Color:
            return node.setColor({mixChannel(from.color.r, to.color.r, t), mixChannel(from.color.g, to.color.g, t),
                                  mixChannel(from.color.b, to.color.b, t)});
        case Property::Picture:
            if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setTexture(from.picture);
    }
}

}  // namespace

Timeline::Timeline(Node& node, const std::string& file)
    : m_node(node), m_fileName(file), m_file(LayoutFile::get(file)) {}

bool Timeline::hasAnimation(const std::string& animation) const {
    return m_file && m_file->animations.contains(animation);
}

Timeline& Timeline::play(const std::string& animation, Loop loop, Callback onEnd) {
    if (!m_node) return *this;
    // stop() takes the timeline off the node, which may hold the last reference to it. This one
    // keeps the object alive until run() below.
    const Ref<Timeline> self = *this;
    stop();

    static const Animation kNothing;
    const bool known = hasAnimation(animation);
    if (m_file && !known) reportFault("layout " + m_fileName + ": no animation \"" + animation + "\"");
    // Points into m_file's animations, or to an empty animation that is never looped when the name
    // is unknown.
    m_animation = known ? &m_file->animations.at(animation) : &kNothing;
    m_loop = known ? loop : Loop::No;
    m_onEnd = std::move(onEnd);
    m_frame = 0;
    m_shownFrame = kBeforeFirstFrame;
    m_nextEvent = 0;
    bindTracks();
    // Puts the nodes into their first pose at once, without waiting for the first advance().
    showFrame(0);
    m_node->run(self);
    return *this;
}

void Timeline::stop() {
    if (m_node) m_node->stopAction(*this);
}

Timeline& Timeline::setSpeed(float speed) {
    // Time cannot run backwards: a negative speed becomes 0, which holds the current frame.
    m_speed = std::max(speed, 0.0f);
    return *this;
}

Timeline& Timeline::onEvent(std::function<void(const std::string&)> callback) {
    m_onEvent = std::move(callback);
    return *this;
}

void Timeline::bindTracks() {
    m_targets.clear();
    for (const Track& track : m_animation->tracks) {
        Node* target = findTarget(*m_node, track.node);
        if (!target) {
            reportFault("layout " + m_fileName + ": no node \"" + track.node + "\" beneath \"" + m_node->path() + "\"");
        }
        // A missing node is stored as null, because showFrame pairs targets and tracks by index.
        m_targets.emplace_back(target);
    }
}

// The release test uses the frame shown before this one. If the last key is at 10 and the frame
// jumps from 8 to 12, the track is applied once more with its final value and let go after that.
// m_shownFrame must therefore change only after the loop.
void Timeline::showFrame(float frame) {
    for (std::size_t i = 0; i < m_targets.size(); ++i) {
        const Track& track = m_animation->tracks[i];
        // Past its last key a track lets go of the node, so that code can take it from there.
        if (m_targets[i] && m_shownFrame < track.keys.back().frame) applyTrack(track, frame, *m_targets[i]);
    }
    m_shownFrame = frame;
}

bool Timeline::fireEvents(const ActionRun& run) {
    const auto& events = m_animation->events;
    while (m_nextEvent < events.size() && events[m_nextEvent].first <= m_frame + kFrameTolerance) {
        // The index moves on before the callback runs, so an event fires once per pass.
        const std::string& name = events[m_nextEvent++].second;
        // Called through a copy, since the callback may replace m_onEvent while it runs.
        if (const auto callback = m_onEvent) callback(name);
        if (run.stopped) return false;
    }
    return true;
}

std::optional<float> Timeline::advance(ActionRun& run, float seconds) {
    m_frame += seconds * kFramesPerSecond * m_speed;
    while (true) {
        const float length = m_animation->frames;
        const bool passEnded = m_frame >= length - kFrameTolerance;
        // The last frame of a pass is shown exactly, however far the time step overshot it.
        showFrame(passEnded ? length : m_frame);
        if (!fireEvents(run) || !passEnded) return std::nullopt;

        if (const Callback onEnd = m_onEnd) onEnd();
        if (run.stopped) return std::nullopt;
        if (m_loop == Loop::No) return 0.0f;

        // The overshoot carries into the next pass. With 30 frames and m_frame at 70, two passes
        // end, each with its events and onEnd, and the third shows frame 10. The lower limit
        // covers a pass that the tolerance ended slightly early.
        m_frame = std::max(m_frame - length, 0.0f);
        m_shownFrame = kBeforeFirstFrame;
        m_nextEvent = 0;
        // Subtracting a length of 0 would never bring m_frame below the end, so such a short
        // animation gets one pass per call.
        if (length < 1) return std::nullopt;
    }
}

Timeline& playTimeline(Node& node, const std::string& file, const std::string& animation, Loop loop, Callback onEnd) {
    return create<Timeline>(node, file).play(animation, loop, std::move(onEnd));
}

}  // namespace engine
