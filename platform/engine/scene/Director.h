// Owns the scene and drives it: fits the design size into the window, steps each frame and delivers input.
// It draws nothing; a Renderer may draw root() after each tick.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

class EditBox;
class Scheduler;
class TouchDispatcher;

enum class Key { Back = 6, Enter, Backspace };
enum class DeviceClass { Other = 0, Phone = 4, Tablet = 5 };

class Director {
public:
    static constexpr int kFrameCycle = 61;

    static Director& instance();
    /// Frees the scene and everything else the director holds; the next instance() starts afresh.
    static void shutDown();

    Director();
    ~Director();

    /// The window's drawable size in pixels, set by the host.
    Size frameSize() const { return m_frameSize; }
    void setFrameSize(Size pixels) { m_frameSize = pixels; }
    DeviceClass deviceClass() const { return m_deviceClass; }
    void setDeviceClass(DeviceClass deviceClass) { m_deviceClass = deviceClass; }
    const std::string& title() const { return m_title; }
    void setTitle(std::string title) { m_title = std::move(title); }
    float frameInterval() const { return m_frameInterval; }
    void setFrameInterval(float seconds) { m_frameInterval = seconds; }

    /// The design area is always shown whole, as large as it fits, in the middle of the frame.
    Size designSize() const { return m_designSize; }
    void setDesignSize(Size points) { m_designSize = points; }
    /// Pixels per point.
    float pixelScale() const;
    /// The design area in frame pixels, from the bottom left.
    Rect viewport() const;
    /// From frame pixels counted from the top left, as windows report them.
    Vec2 toDesign(Vec2 pixel) const;

    /// Replaces the scene, if there was one.
    void runScene(Node& scene);
    /// The parent of the scene and the overlay.
    Node& root() const { return *m_root; }
    /// In front of the scene, for the host's own alerts.
    Node& overlay() const { return *m_overlay; }

    /// One frame: posted work, actions, updates, then the autorelease pool. Nothing happens while paused.
    void tick(float seconds);
    /// Frames ticked so far.
    std::uint64_t frameCount() const { return m_frameCount; }
    /// The same counted 0 to 60, round and round, which is what blinks and counts every few frames read.
    int frameCounter() const { return static_cast<int>(m_frameCount % kFrameCycle); }
    /// Pausing cancels the touch in progress.
    void pause();
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }
    void quit() { m_quitRequested = true; }
    bool isQuitRequested() const { return m_quitRequested; }

    /// Input, in design points. There is one finger.
    void touchBegan(Vec2 point);
    void touchMoved(Vec2 point);
    void touchEnded(Vec2 point);
    /// Scrolls the list under `point`; positive `distance` goes on to later rows.
    void wheel(Vec2 point, float distance);
    /// Goes to the focused edit box, if there is one. Call it for key repeats too.
    void keyPressed(Key key);
    /// Goes to the key handler, except that the back key first only leaves a focused edit box.
    void keyReleased(Key key);
    void setKeyHandler(std::function<void(Key)> handler) { m_keyHandler = std::move(handler); }
    /// Finished text, and the input method's unfinished text (empty when it ends), for the focused edit box.
    /// A box that loses the keyboard keeps what was being composed, so the input method's late commit of it is dropped.
    void textEntered(const std::string& text);
    void textComposing(const std::string& text);

    /// The edit box that takes the keyboard, or null. The host turns text input on while there is one.
    EditBox* focus() const;
    void setFocus(EditBox* box);

    Scheduler& scheduler() const { return *m_scheduler; }
    TouchDispatcher& touches() const { return *m_touches; }

private:
    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<TouchDispatcher> m_touches;
    Ref<Node> m_root;
    Ref<Node> m_overlay;
    Ref<Node> m_scene;
    Weak<EditBox> m_focus;
    std::optional<std::string> m_lateCommit;
    std::function<void(Key)> m_keyHandler;

    Size m_frameSize{640, 1136};
    Size m_designSize{640, 1136};
    DeviceClass m_deviceClass = DeviceClass::Other;
    std::string m_title;
    float m_frameInterval = 1.0f / 60;
    std::uint64_t m_frameCount = 0;
    bool m_paused = false;
    bool m_quitRequested = false;
};

}  // namespace engine
