// A fixture with an empty running scene and no renderer, for tests of nodes, actions and widgets.
#pragma once

#include <gtest/gtest.h>

#include "engine/scene/Director.h"

class SceneTest : public testing::Test {
protected:
    SceneTest() { director.runScene(scene); }
    ~SceneTest() override { engine::Director::shutDown(); }

    void frames(int count) {
        for (int i = 0; i < count; ++i) director.tick(1.0f / 60);
    }

    void tap(engine::Vec2 point) {
        director.touchBegan(point);
        director.touchEnded(point);
    }

    engine::Director& director = engine::Director::instance();
    engine::Node& scene = engine::create<engine::Layer>();
};
