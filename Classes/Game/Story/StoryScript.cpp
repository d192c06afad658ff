// The functions that story scripts call. Nearly all of them only read their arguments and queue a command.
#include "Game/ScreenShake.h"
#include "Game/Story/Story.h"
#include "System/AudioManager.h"
#include "System/Effects.h"
#include "engine/script/ScriptEngine.h"

using engine::ScriptCall;

namespace {

// A select call carries at most this many pairs of label and value, so 5 covers the arguments 1 to
// 10 after the handle.
constexpr int kMostChoices = 5;
// bgYReset passes this height as it is, while bgYPos takes whole numbers and compares them with it
// cut down to 141.
constexpr float kWindowHeight = 141.4f;

/// A story function's arguments after the handle, counted from 1. A number that is missing, or is none, reads as 0.
class Arguments {
public:
    // Keeps only a reference to the call, so a queued command must not capture an Arguments. The
    // glue reads it while the script call is still running, and the command holds the values.
    explicit Arguments(ScriptCall& call) : m_call(call) {}

    // The handle is argument 1 of the call, so index 1 here is argument 2 there. A number counts
    // as text as well, so a choice labelled 3 is still a choice.
    bool hasText(int index) const { return m_call.isString(index + 1) || m_call.isNumber(index + 1); }
    std::string text(int index) const { return m_call.string(index + 1); }
    // The fallback is for trailing arguments that a script may leave out, such as a message's
    // condition or a text's font size. An explicit 0 is kept and so differs from an omitted
    // argument.
    int integer(int index, int fallback = 0) const {
        return m_call.isNumber(index + 1) ? m_call.integer(index + 1) : fallback;
    }
    float real(int index) const {
        return m_call.isNumber(index + 1) ? static_cast<float>(m_call.number(index + 1)) : 0;
    }
    Vec2 point(int first) const { return {real(first), real(first + 1)}; }
    // Takes three arguments from `first` on and keeps the low eight bits of each: 255 stays 255,
    // 256 becomes 0 and -1 becomes 255.
    Color color(int first) const { return {integer(first) & 255, integer(first + 1) & 255, integer(first + 2) & 255}; }
    // Scripts name sounds without the extension: "door" becomes "door.mp3".
    std::string soundFile(int index) const { return sret("%s.mp3", text(index)); }

private:
    ScriptCall& m_call;
};

AudioManager& sound() {
    return *AudioManager::getInstance();
}

}  // namespace

// The bridge from Lua to Story, which makes it a friend so that it can reach the private commands
// and queue. It has no state of its own; the story being scripted is found through
// Story::s_scripted.
class StoryScript {
public:
    static std::vector<engine::ScriptFunction> functions();

private:
    using Portrait = Story::Portrait;
    /// Reads the arguments now, and returns what is to happen when the queue gets there.
    using Glue = std::function<StoryCmd(Story&, Arguments)>;

    // Accepts only the handle of the story whose script is running now, so a handle kept from an
    // earlier story is refused. The null check comes before the comparison because the result is
    // dereferenced, which also relies on failArgument not returning.
    static Story& storyOf(ScriptCall& call) {
        if (!call.isHandle(1) || !Story::s_scripted || call.handle(1) != Story::s_scripted) {
            call.failArgument(1, "the handle of the running story");
        }
        return *Story::s_scripted;
    }

    /// A function whose command comes right after the one before it.
    static engine::ScriptFunction immediate(std::string name, Glue glue) {
        // The glue runs inside the script call, but the command it returns runs later from the
        // story's own queue. That is why commands may hold a reference to the story: the queue is
        // a member of it.
        return {std::move(name), [glue](ScriptCall& call) {
                    Story& story = storyOf(call);
                    story.push(glue(story, Arguments(call)));
                }};
    }

    /// A function whose command first waits for the tap, choice or animation that is pending.
    static engine::ScriptFunction waiting(std::string name, Glue glue) {
        return {std::move(name), [glue](ScriptCall& call) {
                    Story& story = storyOf(call);
                    StoryCmd command = glue(story, Arguments(call));
                    // The wait has to enter the queue before the command. The other way round, a
                    // new message would replace the one that is still waiting for its tap.
                    story.Ready();
                    story.push(std::move(command));
                }};
    }

    // The arguments are name, character, text and condition. With ("A", 3, "Hi", 2) the line
    // applies only when the selected index is 2; without the last argument the condition is
    // kAlways and the line applies after any choice.
    static Glue message(Portrait speaker) {
        return [speaker](Story& story, Arguments in) {
            const Story::Message message{in.text(1), in.integer(2), in.text(3), in.integer(4, Story::kAlways)};
            return [&story, speaker, message] { story.messageCmd(speaker, message); };
        };
    }

    static Glue blacken(Portrait which) {
        // The portrait is looked up when the command runs, not when the script queues it.
        return [which](Story& story, Arguments) {
            return [&story, which] { story.portrait(which).setColor(engine::kBlack); };
        };
    }

    static Glue hide(Portrait which) {
        return
            [which](Story& story, Arguments) { return [&story, which] { story.portrait(which).setVisible(false); }; };
    }

    // Arguments 1 and 2 are the target position, not an offset, and 3 is the duration in seconds.
    // The command only starts the move; the next waiting command is what holds the queue until it
    // ends, while immediate ones run alongside it.
    static Glue move(Portrait which) {
        return [which](Story& story, Arguments in) {
            return [&story, which, to = in.point(1), seconds = in.real(3)] {
                story.portrait(which).run(act::moveTo(seconds, to));
            };
        };
    }

    // The lambdas copy the pointer and not the characters, so `path` must outlive the function
    // table, as a string literal does.
    static Glue setShown(const char* path, bool shown) {
        return [=](Story& story, Arguments) { return [=, &story] { story.at(path).setVisible(shown); }; };
    }

    // The colour takes arguments 2 to 4, which puts the optional condition at 5.
    static StoryCmd colorChangeMessageGlue(Story& story, Arguments in) {
        return std::bind_front(&Story::colorChangeCmd, &story, in.text(1), in.color(2), in.integer(5, Story::kAlways));
    }

    // The position takes arguments 2 and 3, followed by the seconds at 4 and the font size at 5,
    // which is 30 when left out.
    static StoryCmd textPointGlue(Story& story, Arguments in) {
        return std::bind_front(&Story::textPointCmd, &story, in.text(1), in.point(2), in.real(4), in.integer(5, 30));
    }

    static StoryCmd selectGlue(Story& story, Arguments in) {
        std::vector<Story::Choice> choices;
        // Labels stand at the odd arguments 1, 3, 5, 7 and 9, each followed by its value. ("Yes",
        // 10, "No", 20) gives two choices, since nothing is found at 5, 7 and 9.
        for (int label = 1; label < 2 * kMostChoices; label += 2) {
            // A pair without a label is skipped rather than ending the list, so later choices move
            // up. A label without a number gets the value 0.
            if (in.hasText(label)) choices.push_back({in.text(label), in.integer(label + 1)});
        }
        return std::bind_front(&Story::selectCmd, &story, choices);
    }

    static StoryCmd bgGlue(Story& story, Arguments in) { return std::bind_front(&Story::bgCmd, &story, in.integer(1)); }

    static StoryCmd allbgGlue(Story& story, Arguments in) {
        // A script that leaves the colour out passes black, because missing numbers read as 0.
        return std::bind_front(&Story::allBgCmd, &story, in.integer(1), in.color(2));
    }

    static StoryCmd bgBlackOutGlue(Story& story, Arguments in) {
        return std::bind_front(&Story::blackOutCmd, &story, in.real(1));
    }

    static StoryCmd bgBlackInGlue(Story& story, Arguments in) {
        return std::bind_front(&Story::blackInCmd, &story, in.real(1));
    }

    static StoryCmd flashGlue(Story& story, Arguments) { return std::bind_front(&Story::flashCmd, &story); }

    static StoryCmd bgYPosGlue(Story& story, Arguments in) {
        const int height = in.integer(1);
        // 141 counts as the normal height and keeps the band, because 141.4 is cut to 141 for the
        // comparison; 140 or 142 goes without it.
        return std::bind_front(&Story::windowCmd, &story, height, height == static_cast<int>(kWindowHeight));
    }

    static StoryCmd bgYResetGlue(Story& story, Arguments) {
        return std::bind_front(&Story::windowCmd, &story, kWindowHeight, true);
    }

    static StoryCmd shakeGlue(Story&, Arguments) {
        return [] { shakeScreen(0.2f, 4, true); };
    }

    static StoryCmd seGlue(Story&, Arguments in) {
        return [number = in.integer(1)] { sound().playSe(number); };
    }

    static StoryCmd voiceGlue(Story&, Arguments in) {
        // The file name is built during the script call, so the number 12 is queued as
        // "voice_12.mp3".
        return [file = sret("voice_%d.mp3", in.integer(1))] { sound().playSimpleSe(file); };
    }

    static StoryCmd bgmGlue(Story&, Arguments in) {
        return [file = in.soundFile(1)] { sound().playBackgroundMusic(file, kLoopForever, 1.0f); };
    }

    static StoryCmd stopBgmGlue(Story&, Arguments) {
        return [] { sound().stop(); };
    }

    static StoryCmd simpleSeGlue(Story&, Arguments in) {
        return [file = in.soundFile(1)] { sound().playSimpleSe(file); };
    }

    static StoryCmd stopSimpleSeGlue(Story&, Arguments in) {
        // Builds the name just as simple_se does, so a script stops a sound with the same name
        // that started it.
        return [file = in.soundFile(1)] { sound().stopSimpleSe(file); };
    }
};

// The names are what the scripts call, so changing one, spelling included, breaks the scripts that
// use it. ClassBind takes no handle, since it is where a script gets one. The entries written as
// plain lambdas do not push a command through a glue: getSelect, for one, answers during the call
// itself.
std::vector<engine::ScriptFunction> StoryScript::functions() {
    return {
        {"ClassBind", [](ScriptCall& call) { call.result(Story::s_scripted); }},
        waiting("leftMessage", message(Portrait::Left)),
        waiting("rightMessage", message(Portrait::Right)),
        waiting("centerMessage", message(Portrait::Center)),
        immediate("colorChangeMessage", colorChangeMessageGlue),
        immediate("leftBlack", blacken(Portrait::Left)),
        immediate("rightBlack", blacken(Portrait::Right)),
        immediate("centerBlack", blacken(Portrait::Center)),
        immediate("leftDisible", hide(Portrait::Left)),
        immediate("rightDisible", hide(Portrait::Right)),
        immediate("centerDisible", hide(Portrait::Center)),
        immediate("bgDisible", setShown("main/bg", false)),
        {"delay", [](ScriptCall& call) { storyOf(call).delay(Arguments(call).real(1)); }},
        immediate("shake", shakeGlue),
        {"exclamation", [](ScriptCall& call) { storyOf(call); }},
        immediate("bg", bgGlue),
        immediate("se", seGlue),
        immediate("voice", voiceGlue),
        immediate("bgm", bgmGlue),
        immediate("stopBgm", stopBgmGlue),
        immediate("simple_se", simpleSeGlue),
        immediate("stop_simple_se", stopSimpleSeGlue),
        immediate("allbg", allbgGlue),
        waiting("textPoint", textPointGlue),
        {"getSelect", [](ScriptCall& call) { call.result(storyOf(call).m_selectedIndex); }},
        waiting("select", selectGlue),
        waiting("bgBlackOut", bgBlackOutGlue),
        waiting("bgBlackIn", bgBlackInGlue),
        immediate("bgBlackAll", setShown("main/black_all", true)),
        waiting("flash", flashGlue),
        waiting("leftMove", move(Portrait::Left)),
        waiting("centerMove", move(Portrait::Center)),
        waiting("rightMove", move(Portrait::Right)),
        immediate("bgYPos", bgYPosGlue),
        immediate("bgYReset", bgYResetGlue),
    };
}

// The functions are bound to no particular story, since each call looks up the running one; one
// registration serves the stories that follow.
void Story::register_func() {
    engine::ScriptEngine::instance().registerFunctions(StoryScript::functions());
}
