// Runs a Lua scenario against a session. docs/playtest.md lists the functions that it can call.
#pragma once

#include <string>

namespace playtest {

class Session;

/// Throws a Failure that names the step, with the scenario's call stack.
void runScenario(Session& session, const std::string& path);

/// Runs a few steps for a test or a bench: `runSteps(session, "require('game').log_in()")`.
void runSteps(Session& session, const std::string& source);

}  // namespace playtest
