/*
 * Stands between a scenario's Lua call and the C++ functions that carry it out. Arguments are read
 * from the Lua stack by position, and the number and text readers raise a Lua error for a value of
 * the wrong type. Results are pushed onto the same stack and counted.
 */
#include "tools/playtest/Step.h"

#include <lauxlib.h>
#include <lua.h>

#include "tools/playtest/Failure.h"
#include "tools/playtest/LuaJson.h"

namespace playtest {
namespace {

Target toTarget(const engine::Json& value) {
    if (value.isString()) return value.asString();
    // An empty table is refused because a target without conditions would match every visible
    // node.
    if (!value.isObject() || value.size() == 0) throw Failure("a target is a path or a table of conditions");

    Target target;
    for (const auto& [name, condition] : value.members()) {
        // A condition that is not a string is compared by its JSON spelling, so text = 12 looks
        // for "12".
        const std::string text = condition.isString() ? condition.asString() : condition.dump();
        if (name == "path") {
            target.path = text;
        } else if (name == "text") {
            target.text = text;
        } else if (name == "contains") {
            target.contains = text;
        } else if (name == "picture") {
            target.picture = text;
        } else if (name == "tag") {
            target.tag = condition.asInt();
        } else if (name == "index") {
            target.index = condition.asInt();
        } else if (name == "within") {
            // The inner target goes through the same conversion, so it may be a bare path or a
            // table with its own conditions, nested to any depth.
            target.within = std::make_shared<Target>(toTarget(condition));
        } else if (name == "has") {
            target.has = std::make_shared<Target>(toTarget(condition));
        } else {
            throw Failure("a target has no condition \"" + name + "\"");
        }
    }
    return target;
}

}  // namespace

bool Step::has(int index) const {
    return !lua_isnoneornil(m_lua, index);
}

std::int64_t Step::integer(int index) const {
    return luaL_checkinteger(m_lua, index);
}

double Step::number(int index) const {
    return luaL_checknumber(m_lua, index);
}

bool Step::flag(int index) const {
    // Only a missing argument counts as true; an explicit nil is false, unlike in has(), which
    // treats both as absent.
    return lua_isnone(m_lua, index) || lua_toboolean(m_lua, index);
}

std::string Step::string(int index) const {
    return luaL_checkstring(m_lua, index);
}

engine::Vec2 Step::point(int index) const {
    return {static_cast<float>(number(index)), static_cast<float>(number(index + 1))};
}

Target Step::target(int index) const {
    return toTarget(json(index));
}

engine::Json Step::json(int index) const {
    return toJson(m_lua, index);
}

bool Step::holds(int index) const {
    luaL_checktype(m_lua, index, LUA_TFUNCTION);
    // lua_call consumes the function it runs, so a copy is pushed and the argument stays in place
    // for the next call. Popping the answer restores the stack height, which lets a wait ask
    // repeatedly.
    lua_pushvalue(m_lua, index);
    lua_call(m_lua, 0, 1);
    const bool held = lua_toboolean(m_lua, -1);
    lua_pop(m_lua, 1);
    return held;
}

void Step::push(const engine::Json& value) {
    pushJson(m_lua, value);
    ++m_results;
}

}  // namespace playtest
