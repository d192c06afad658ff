// A piece of C++ that a scenario calls by name, to reach a state quickly or to read what no node shows.
// Each area keeps its own in one file of tools/playtest/fixtures/:
//
//     const playtest::Fixture kBattle("battle", [](playtest::FixtureCall& call) { open(call.args["enemy"].asInt()); });
#pragma once

#include <functional>
#include <string>

#include "core/Json.h"

namespace playtest {

class Session;

struct FixtureCall {
    Session& session;  ///< not started by the call, so that a fixture can prepare the start
    engine::Json args;
    engine::JsonWriter result;  ///< what is written here is what the scenario gets back
};

/// Registers a fixture. Define it as a constant at namespace scope.
class Fixture {
public:
    Fixture(const std::string& name, std::function<void(FixtureCall&)> body);

    /// Fails when no fixture has that name.
    static engine::Json run(const std::string& name, Session& session, const engine::Json& args = {});
};

}  // namespace playtest
