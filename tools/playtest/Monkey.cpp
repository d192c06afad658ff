/*
 * Plays the game with random inputs: runMonkey() asks one Monkey for input after input, and each
 * picks an act by weight and carries it out through the session. All choices come from one seeded
 * generator, so the same seed, starting frame and game behaviour give the same run. The latest
 * inputs are remembered, and a Failure is thrown again with them in its message.
 */
#include "tools/playtest/Monkey.h"

#include <fmt/core.h>

#include <deque>
#include <random>

#include "core/Clock.h"
#include "engine/scene/Director.h"
#include "tools/playtest/Reach.h"
#include "tools/playtest/Session.h"

namespace playtest {
namespace {

using namespace engine;

constexpr std::size_t kRememberedInputs = 20;
constexpr int kInputsPerRestart = 1000;
constexpr int kInputsPerDrawing = 300;
// Among them are a long text, printf conversions, quotes, a lone space, and an emoji that takes
// four bytes in UTF-8 and two units in UTF-16.
const char* const kTexts[] = {"たろう",  "ソウルカプセル大好きヲタク代表です", "%s%n%d", "\"\\'; --", " ", "😀",
                              "12345678"};

// One pick in this many may land on a shortcut; the other seven of eight leave them out.
constexpr int kPicksPerShortcut = 8;

/// The footer and the root's other parts, which are there on every page.
bool isShortcut(const Node* node) {
    const std::string path = pathOf(*node);
    return path.find("MainScene/footer/") != path.npos || path.find("MainScene/header/") != path.npos ||
           path.ends_with("MainScene/tap") || path.ends_with("_wall");
}

// Every call of below() moves the generator on, so adding, removing or reordering one changes all
// that follows for a given seed.
class Monkey {
public:
    /// The frame is part of the seed, so that a second monkey in one run has whims of its own.
    explicit Monkey(Session& session)
        : m_session(session), m_random(session.options().seed * 1000003u + session.frameCount()) {}

    void makeInput();
    std::string lastInputs() const;

private:
    struct Whim {
        int weight;
        void (Monkey::*act)();
    };

    void tap() { m_session.tapAt(pickWidget("tap")); }
    void tapTwice();
    void tapAnywhere();
    void hold();
    void drag();
    void type();
    void back();
    void linger();
    void leaveAndReturn();
    void troubleNetwork();

    Vec2 pickWidget(const std::string& input);
    Vec2 anyPoint();
    /// From 0 to `count` - 1. The standard distributions differ between libraries, which would spoil a replay.
    int below(std::size_t count) { return static_cast<int>(m_random() % count); }
    void remember(const std::string& input);

    Session& m_session;
    std::mt19937 m_random;
    std::deque<std::string> m_inputs;
};

void Monkey::makeInput() {
    // The weights add up to 100, the range of the roll below. A roll of 72 leaves 7 after tap, 2
    // after tapTwice and -4 after tapAnywhere, which is then the one chosen. With a smaller sum
    // some rolls would do nothing.
    static constexpr Whim kWhims[] = {
        {65, &Monkey::tap},           {5, &Monkey::tapTwice},       {6, &Monkey::tapAnywhere},
        {4, &Monkey::hold},           {8, &Monkey::drag},           {2, &Monkey::back},
        {1, &Monkey::leaveAndReturn}, {3, &Monkey::troubleNetwork}, {6, &Monkey::linger},
    };
    if (m_session.hasQuit() || below(kInputsPerRestart) == 0) {
        remember("restart");
        m_session.restart();
    }
    m_session.step(below(20));
    // The game may quit during those frames. The input is then spent, and the next one begins with
    // a restart.
    if (m_session.hasQuit()) return;
    if (below(kInputsPerDrawing) == 0) m_session.draw();
    // With a text field in focus, two inputs in three type; the third falls through to the table,
    // which has no typing in it.
    if (Director::instance().focus() && below(3) > 0) return type();

    int roll = below(100);
    for (const Whim& whim : kWhims) {
        roll -= whim.weight;
        if (roll < 0) return (this->*whim.act)();
    }
}

void Monkey::tapTwice() {
    const Vec2 point = pickWidget("tap twice");
    m_session.tapAt(point);
    // The first tap may already have ended the game.
    if (!m_session.hasQuit()) m_session.tapAt(point);
}

void Monkey::tapAnywhere() {
    const Vec2 point = anyPoint();
    remember(fmt::format("tap at {}, {}", point.x, point.y));
    m_session.tapAt(point);
}

void Monkey::hold() {
    m_session.press(pickWidget("hold"));
    // Holds for 30 to 119 frames.
    m_session.step(30 + below(90));
    m_session.release();
}

void Monkey::drag() {
    m_session.press(pickWidget("drag"));
    m_session.move(anyPoint());
    m_session.release();
}

void Monkey::type() {
    const std::string text = kTexts[below(std::size(kTexts))];
    remember("type " + text);
    if (below(4) == 0) m_session.eraseText();
    // Erasing and typing can each cost the field its focus, so it is asked for again before each
    // further step.
    if (Director::instance().focus()) m_session.typeText(text);
    if (Director::instance().focus() && below(2) == 0) m_session.enter();
}

void Monkey::back() {
    remember("back");
    m_session.back();
}

void Monkey::linger() {
    m_session.wait(1 + below(3));
}

void Monkey::leaveAndReturn() {
    // One absence in four lasts up to two days, which can carry the clock past midnight; the
    // others stay under ten minutes.
    const int seconds = below(4) == 0 ? below(2 * 24 * 3600) : below(600);
    remember(fmt::format("leave for {} s", seconds));
    m_session.background();
    m_session.step();
    // The clock jumps while the game is in the background, so it finds the time gone when it
    // returns.
    advanceClock(seconds);
    m_session.foreground();
}

void Monkey::troubleNetwork() {
    HostScript& host = m_session.host();
    // Set anew each time: one call in three delays answers by 1 to 3, the others take an earlier
    // delay away.
    host.answerDelay = below(3) == 0 ? 1 + below(3) : 0;
    host.videoOffered = below(2) == 0;
    // Mishaps still waiting for a request are left to happen first, so they do not pile up.
    if (!host.mishaps.empty()) return;
    // Several in a row bring up the offer to give a request up, possibly one that the server has applied.
    const int count = below(3) == 0 ? 2 + below(3) : 1;
    remember(fmt::format("spoil the next {} requests", count));
    for (int i = 0; i < count; ++i) {
        switch (below(5)) {
            case 0: host.failNextRequest(); break;
            case 1: host.replaceNextAnswer(R"({"status":500})"); break;
            case 2: host.replaceNextAnswer(R"({"message":"サーバーが混み合っています"})"); break;
            // Takes both 3 and 4, so a lost answer is twice as likely as each of the other
            // mishaps.
            default: host.loseNextAnswer();
        }
    }
}

Vec2 Monkey::pickWidget(const std::string& input) {
    std::vector<const Node*> reachable = reachableWidgets();
    // Mostly it overlooks the footer and the like, or it would never get deep.
    if (below(kPicksPerShortcut) > 0) std::erase_if(reachable, isShortcut);
    if (reachable.empty()) {
        remember(input + " on nothing");
        return anyPoint();
    }
    const Node* picked = reachable[below(reachable.size())];
    // Noted before the act, as everywhere here, so that an input that fails is itself the last in
    // the list.
    remember(input + " " + pathOf(*picked));
    return centerOf(*picked);
}

Vec2 Monkey::anyPoint() {
    const Size screen = Director::instance().designSize();
    // Braces fix the order of evaluation, x before y. As arguments in parentheses the two draws
    // could come in either order, and a replay could differ between compilers.
    return {below(static_cast<std::size_t>(screen.width)), below(static_cast<std::size_t>(screen.height))};
}

void Monkey::remember(const std::string& input) {
    m_inputs.push_back(fmt::format("frame {}: {}", m_session.frameCount(), input));
    if (m_inputs.size() > kRememberedInputs) m_inputs.pop_front();
}

std::string Monkey::lastInputs() const {
    std::string all;
    for (const std::string& input : m_inputs) all += "\n  " + input;
    return all;
}

}  // namespace

void runMonkey(Session& session, int inputs) {
    Monkey monkey(session);
    for (int input = 1; input <= inputs; ++input) {
        try {
            monkey.makeInput();
        } catch (const Failure& failure) {
            throw Failure(
                fmt::format("the monkey's input {}, after{}\n{}", input, monkey.lastInputs(), failure.what()));
        }
    }
    // Whatever the session does next should not meet mishaps or delays left over from the last
    // inputs.
    session.host().mishaps.clear();
    session.host().answerDelay = 0;
}

}  // namespace playtest
