// One call of a scenario function: the session, the checked arguments (counted from 1) and the results.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Geometry.h"
#include "core/Json.h"
#include "tools/playtest/Target.h"

struct lua_State;

namespace playtest {

class Session;

class Step {
public:
    Step(lua_State* lua, Session& session) : session(session), m_lua(lua) {}

    bool has(int index) const;
    std::int64_t integer(int index) const;
    double number(int index) const;
    double numberOr(int index, double fallback) const { return has(index) ? number(index) : fallback; }
    /// True when it is left out.
    bool flag(int index) const;
    std::string string(int index) const;
    /// Two numbers, at `index` and after it.
    engine::Vec2 point(int index) const;
    Target target(int index) const;
    engine::Json json(int index) const;
    /// Calls the function that was passed, and tells whether it returned something true.
    bool holds(int index) const;

    template <typename T>
    void result(const T& value) {
        push(engine::Json::parse(engine::JsonWriter().value(value).str()));
    }
    int resultCount() const { return m_results; }

    Session& session;

private:
    void push(const engine::Json& value);

    lua_State* m_lua;
    int m_results = 0;
};

struct StepFunction {
    const char* name;
    void (*run)(Step&);
};

/// Everything that a scenario can call.
const std::vector<StepFunction>& stepFunctions();

}  // namespace playtest
