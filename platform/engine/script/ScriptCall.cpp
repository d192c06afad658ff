/*
 * Lets a native function read its arguments from the Lua stack and push its results there, and
 * reads whole numbers out of finished results. The readers go through has(), which bounds the
 * index, and hand bad input to failArgument(), which words the message and ends in fail(). Results
 * pile up above the arguments, whose number was taken at construction, so pushing does not shift
 * the argument indexes.
 */
#include <fmt/core.h>
#include <lauxlib.h>
#include <lua.h>

#include <cmath>
#include <cstdlib>

#include "engine/script/LuaValues.h"
#include "engine/script/ScriptEngine.h"

namespace engine {

namespace {

lua_State* luaOf(void* state) {
    return static_cast<lua_State*>(state);
}

}  // namespace

ScriptCall::ScriptCall(void* lua, const std::string& name)
    : m_lua(lua), m_name(name), m_count(lua_gettop(luaOf(lua))) {}

int ScriptCall::count() const {
    return m_count;
}

bool ScriptCall::has(int index) const {
    return index >= 1 && index <= m_count && !lua_isnil(luaOf(m_lua), index);
}
bool ScriptCall::isNumber(int index) const {
    return has(index) && lua_isnumber(luaOf(m_lua), index);
}
bool ScriptCall::isString(int index) const {
    return has(index) && lua_isstring(luaOf(m_lua), index);
}
bool ScriptCall::isHandle(int index) const {
    return has(index) && lua_islightuserdata(luaOf(m_lua), index);
}

int ScriptCall::integer(int index, int min, int max) const {
    // NAN stands for "no number" and fails both comparisons, so one range check catches every bad
    // case. The cut comes before the check: with min 0, -0.5 becomes -0 and passes as 0, while
    // -1.2 becomes -1 and fails.
    const double whole = isNumber(index) ? std::trunc(lua_tonumber(luaOf(m_lua), index)) : NAN;
    if (whole >= min && whole <= max) return static_cast<int>(whole);
    const bool anyInteger = min == INT_MIN && max == INT_MAX && !isNumber(index);
    failArgument(index, anyInteger ? "an integer" : fmt::format("an integer from {} to {}", min, max));
}

double ScriptCall::number(int index) const {
    const double value = isNumber(index) ? lua_tonumber(luaOf(m_lua), index) : NAN;
    if (!std::isfinite(value)) failArgument(index, "a finite number");
    return value;
}

std::string ScriptCall::string(int index) const {
    if (!isString(index)) failArgument(index, "a text");
    return luaText(luaOf(m_lua), index);
}

bool ScriptCall::boolean(int index) const {
    return has(index) && lua_toboolean(luaOf(m_lua), index);
}

void* ScriptCall::handle(int index) const {
    if (!isHandle(index)) failArgument(index, "a handle");
    return lua_touserdata(luaOf(m_lua), index);
}

void ScriptCall::fail(const std::string& message) const {
    // luaL_error does not return, but its declared type is int, so abort() keeps the [[noreturn]]
    // promise for the compiler.
    luaL_error(luaOf(m_lua), "%s: %s", m_name.c_str(), message.c_str());
    std::abort();
}

void ScriptCall::failArgument(int index, const std::string& expected) const {
    lua_State* lua = luaOf(m_lua);
    const std::string given = isNumber(index) ? luaText(lua, index) : has(index) ? luaL_typename(lua, index) : "nil";
    fail(fmt::format("argument {} must be {}, not {}", index, expected, given));
}

void ScriptCall::push(const ScriptValue& value) {
    pushLuaValue(luaOf(m_lua), value);
    ++m_results;
}

std::optional<int> ScriptResult::integer(std::size_t index) const {
    if (index >= values.size()) return std::nullopt;
    double value = NAN;
    if (const auto* whole = std::get_if<std::int64_t>(&values[index])) value = static_cast<double>(*whole);
    if (const auto* real = std::get_if<double>(&values[index])) value = *real;
    // A value that is neither an integer nor a real is still NAN here and fails the comparison.
    // 2.7 gives 2, but 2147483647.5 lies above INT_MAX and gives nothing.
    if (value >= INT_MIN && value <= INT_MAX) return static_cast<int>(value);
    return std::nullopt;
}

}  // namespace engine
