// The desktop program in a real window on a virtual display, worked by a real pointer and keyboard.
#include <SDL.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <future>
#include <thread>

#include "core/MainThread.h"
#include "core/Store.h"
#include "desktop/Program.h"
#include "engine/scene/Director.h"
#include "tests/support/TempFolder.h"
#include "tools/playtest/Reach.h"
#include "tools/playtest/Target.h"
#include "tools/playtest/fixtures/Gallery.h"

using namespace std::chrono_literals;
using engine::Director;

namespace {

/// The window fills it, so the pointer's place on the display is its place in the window. It is wider than the design.
constexpr desktop::Extent kScreen{400, 568};
// Counted in askings, one posted to the main thread at a time, not in seconds: the 1200th refusal
// is the one that gives up.
constexpr int kPatienceFrames = 1200;

// Runs an X server as a child process for as long as the object lives. The constructor returns
// once the server has reported its display number or has failed to start.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int ends[2];
        if (pipe(ends) != 0) return;
        // Both strings are made before the fork, so the child has little left to do but replace
        // itself. The server inherits the write end of the pipe and is told its descriptor number.
        const std::string report = std::to_string(ends[1]);
        const std::string screen = fmt::format("{}x{}x24", kScreen.width, kScreen.height);
        m_process = fork();
        if (m_process == 0) {
            // Ends the server even when this process dies without running the destructor.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            execlp("Xvfb", "Xvfb", "-displayfd", report.c_str(), "-screen", "0", screen.c_str(), "-noreset", nullptr);
            // Reached only when the server could not be started. It leaves without running the
            // exit handlers copied from the parent.
            _exit(1);
        }
        // The parent must give up its own write end, or the read below would wait forever for a
        // child that died without writing.
        close(ends[1]);
        std::string name = ":";
        // Blocks until the server writes its number and a newline: "99" gives ":99". If the child
        // ends first, the read returns 0 and the loop stops.
        for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
        close(ends[0]);
        setenv("DISPLAY", name.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }

    ~VirtualDisplay() {
        // Zero means that no pipe was made, and -1 that the fork failed. Passing -1 to kill would
        // signal every process that this one may signal.
        if (m_process <= 0) return;
        kill(m_process, SIGTERM);
        waitpid(m_process, nullptr, 0);
    }

private:
    pid_t m_process = 0;
};

/// Runs beside the program's loop. It goes by what the scene shows and by its frames, so load cannot upset it.
class Hand {
public:
    explicit Hand(std::stop_token programEnded) : m_programEnded(std::move(programEnded)) {}

    /// Waits until `done`, which is asked between two frames. Out of patience, it ends the program.
    void await(const std::string& what, const std::function<bool()>& done) const {
        int frames = 0;
        // Runs on the main thread, where the scene may be looked at. After giving up it still
        // answers false, and the loop below ends once the program's end is announced.
        const auto ask = [&] {
            if (done()) return true;
            if (++frames < kPatienceFrames) return false;
            ADD_FAILURE() << "waited in vain for " << what << "\n" << playtest::describeTree();
            Director::instance().quit();
            return false;
        };
        while (!m_programEnded.stop_requested()) {
            // A packaged task can only be moved, so a shared pointer holds it and the posted
            // lambda stays copyable.
            const auto task = std::make_shared<std::packaged_task<bool()>>(ask);
            std::future<bool> answer = task->get_future();
            engine::postToMainThread([task] { (*task)(); });
            // Waits in short turns, because a loop that has ended may never run the task and the
            // future would then never be ready.
            while (answer.wait_for(20ms) != std::future_status::ready) {
                if (m_programEnded.stop_requested()) return;
            }
            if (answer.get()) return;
        }
    }

    /// Moves the pointer onto the target, once that stands still, and does `action` there.
    void point(const playtest::Target& target, const std::string& action) const {
        engine::Vec2 pixel;
        await(target.describe(), [&] {
            const std::vector<engine::Node*> found = playtest::findAll(target);
            if (found.empty() || playtest::obstacleTo(*found.back())) return false;
            const Director& director = Director::instance();
            const engine::Vec2 now =
                director.viewport().origin() + playtest::centerOf(*found.back()) * director.pixelScale();
            // Stores the new place and compares it with the one from the asking before. Only a
            // target found at the same place twice running is taken to stand still.
            return std::exchange(pixel, now) == now;
        });
        // The engine counts upwards from the bottom and the display downwards from the top, so a y
        // of 100 becomes 568 - 100 = 468. Moving and acting go into one command, so the action
        // happens where the pointer has just arrived.
        act(fmt::format("mousemove {:.0f} {:.0f} {}", pixel.x, kScreen.height - pixel.y, action));
    }

    // Does nothing once the program has ended, so an await that was cut short causes no further
    // failures here.
    void act(const std::string& action) const {
        if (m_programEnded.stop_requested()) return;
        EXPECT_EQ(std::system(("xdotool " + action).c_str()), 0);
    }

private:
    std::stop_token m_programEnded;
};

// Runs on the hand's own thread. Each await holds the next action back until the scene shows the
// effect of the one before.
void playGallery(const Hand& hand) {
    hand.await("the opening to end", [] { return !playtest::findAll("menu").back()->hasActions(); });
    hand.point("cheer_button", "click 1");
    hand.await("the cheer", [] { return !playtest::findAll(playtest::Target::withText("ありがとう！")).empty(); });

    // Button 5 is the wheel turned down, here ten notches, which brings the later clubs into
    // reach.
    hand.point("clubs/list", "click --repeat 10 --delay 1 5");
    hand.point("club_10", "click 1");
    hand.await("the club", [] { return !playtest::findAll(playtest::Target::withText("フィギュアが好き！")).empty(); });

    hand.point("name", "click 1");
    hand.await("the keyboard", [] { return SDL_IsTextInputActive(); });
    // Types "tarou", takes the last letter back and confirms, which leaves the "taro" checked at
    // the end.
    hand.act("key t a r o u BackSpace Return");
    hand.await("the name", [] { return engine::Store::instance().has("name"); });

    hand.point("close_button", "click 1");
    hand.point("alert/panel/button_0", "click 1");
}

TEST(RealWindow, TakesClicksWheelAndKeysAndKeepsWhatWasStored) {
    // Declared first, so the display variables are set before the program opens its window, and
    // the server is stopped last.
    const VirtualDisplay display;
    const test::TempFolder profile;
    std::string error;
    {
        // The hand must start first, since the program's loop occupies this thread until it
        // returns. Leaving the block requests the stop and joins the hand, also when the assertion
        // returns early.
        const std::jthread hand([](std::stop_token ended) { playGallery(Hand(ended)); });
        ASSERT_TRUE(desktop::runProgram({.profileDir = profile.path(), .size = kScreen}, playtest::makeGallery, error))
            << error;
    }

    // A second store, opened from the file after the program has returned, shows that the values
    // reached the disk and not just memory.
    engine::Store store;
    ASSERT_TRUE(store.open(desktop::Profile{profile.path()}.storeFile()));
    EXPECT_EQ(store.getInt("cheers"), 1);
    EXPECT_EQ(store.getString("name"), "taro");
}

}  // namespace
