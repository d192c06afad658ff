/*
 * Keeps a table from names to functions, which Fixture constants fill as they are constructed and
 * run() searches. Arguments go in as JSON, and what the function wrote comes back parsed.
 */
#include "tools/playtest/Fixture.h"

#include <map>

#include "tools/playtest/Failure.h"

namespace playtest {
namespace {

std::map<std::string, std::function<void(FixtureCall&)>>& registered() {
    // Built at first use, since constants in other files may register before this file's own
    // globals are initialised.
    static std::map<std::string, std::function<void(FixtureCall&)>> all;
    return all;
}

}  // namespace

Fixture::Fixture(const std::string& name, std::function<void(FixtureCall&)> body) {
    // A name registered twice keeps the later body.
    registered()[name] = std::move(body);
}

engine::Json Fixture::run(const std::string& name, Session& session, const engine::Json& args) {
    const auto found = registered().find(name);
    if (found == registered().end()) {
        std::string names;
        for (const auto& each : registered()) names += " " + each.first;
        throw Failure("there is no fixture \"" + name + "\"; there are:" + names);
    }
    FixtureCall call{session, args, {}};
    found->second(call);
    return engine::Json::parse(call.result.str());
}

}  // namespace playtest
