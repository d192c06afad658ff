// Fixtures that run the whole game against its own server. A fault in the game fails the test.
#pragma once

#include <gtest/gtest.h>

#include "tools/playtest/Scenario.h"
#include "tools/playtest/Session.h"

/// The game has not started yet, so the store and the clock can be prepared.
class GameTest : public testing::Test {
protected:
    /// Plays scenario steps, with tests/journeys/lib/game.lua at hand as `game`.
    void play(const std::string& steps) { playtest::runSteps(session, "local game = require('game') " + steps); }

    void TearDown() override { session.quit(); }

    playtest::Session session;
};

/// A new player past the tutorials, at home with no dialog open.
class LoggedInTest : public GameTest {
protected:
    void SetUp() override { play("game.log_in()"); }
};
