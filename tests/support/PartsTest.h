// A fixture that installs the running game's parts alone, with no game manager and no server, over an empty scene
// that has the root layout's layers. A screen that needs only the parts can be tried here in a few frames.
#pragma once

#include <vector>

#include "Game/DebugSwitches.h"
#include "Game/FooterHold.h"
#include "Game/LoginSession.h"
#include "Game/Mode.h"
#include "Game/ModeMusic.h"
#include "Game/Records/PlayerRecords.h"
#include "Game/RunningGame.h"
#include "Game/ScreenStack.h"
#include "Game/TutorialCourse.h"
#include "Game/TutorialState.h"
#include "System/ScreenHost.h"
#include "tests/support/SceneTest.h"

class PartsTest : public SceneTest {
protected:
    /// Hands the screens of `System` to the stack, as the game manager does; what else it is asked to do, it counts.
    class Host final : public ScreenHost {
    public:
        explicit Host(ScreenStack& stack) : m_stack(stack) {}
        void setPopup(engine::Node& popup, bool fade, bool gray) override { m_stack.setPopup(popup, fade, gray); }
        void removeNode(engine::Node& node) override { m_stack.removeNode(node); }
        void stop() override { ++stops; }
        void addLoadingFigure(engine::Node& parent, const std::string& name, int) override {
            parent.add(engine::create<engine::Node>(), name);
        }

        int stops = 0;

    private:
        ScreenStack& m_stack;
    };

    /// Stands in for the game manager's mode switch, and keeps the modes that it was asked for.
    class Modes final : public ModeSwitch {
    public:
        Mode getMode() const override { return changes.empty() ? Mode::None : changes.back(); }
        void changeMode(Mode mode) override { changes.push_back(mode); }

        std::vector<Mode> changes;
    };

    PartsTest() {
        for (const char* layer : {"bg", "particle", "main", "popup_bg", "popup"}) {
            root.add(engine::create<engine::Layer>(), layer);
        }
        stack.attach(root);
    }

    /// Steps the scene and the stack, as the game manager's update does.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            SceneTest::frames(1);
            stack.update();
        }
    }

    engine::Node& root = scene.add(engine::create<engine::Layer>(), "root");
    PlayerRecords records;
    ScreenStack stack;
    TutorialState tutorial{records};
    Modes modes;
    TutorialCourse course{tutorial, stack, modes};
    FooterHold footer;
    LoginSession session{records};
    ModeMusic music{session};
    DebugSwitches debug;
    Host host{stack};
    InstalledGame installed{{nullptr, &records, &stack, &tutorial, &course, &footer, &session, &music, &debug, &host}};
};
