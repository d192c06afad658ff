// Moves values between the Lua stack and C++. For this folder only.
#pragma once

#include <lauxlib.h>
#include <lua.h>

#include "engine/script/ScriptEngine.h"

namespace engine {

/// The text or number at `index`, which is left as it is.
inline std::string luaText(lua_State* lua, int index) {
    // Works on a copy, because lua_tolstring turns a number into a string in its slot, which would
    // upset a lua_next walk over keys.
    lua_pushvalue(lua, index);
    std::size_t size = 0;
    const char* bytes = lua_tolstring(lua, -1, &size);
    // Copied before the pop, after which Lua may free the bytes. The explicit size keeps embedded
    // zeros.
    std::string text(bytes, size);
    lua_pop(lua, 1);
    return text;
}

inline ScriptValue luaValue(lua_State* lua, int index) {
    if (lua_isboolean(lua, index)) return lua_toboolean(lua, index) != 0;
    if (lua_isinteger(lua, index)) return static_cast<std::int64_t>(lua_tointeger(lua, index));
    // Tests the type because lua_isnumber also accepts strings such as "12", which should stay
    // text. Integers were taken above, so they keep all 64 bits.
    if (lua_type(lua, index) == LUA_TNUMBER) return lua_tonumber(lua, index);
    if (lua_isstring(lua, index)) return luaText(lua, index);
    if (lua_islightuserdata(lua, index)) return lua_touserdata(lua, index);
    return {};
}

inline void pushLuaValue(lua_State* lua, const ScriptValue& value) {
    struct Pusher {
        lua_State* lua;

        void operator()(std::monostate) const { lua_pushnil(lua); }
        void operator()(bool flag) const { lua_pushboolean(lua, flag); }
        void operator()(std::int64_t number) const { lua_pushinteger(lua, number); }
        void operator()(double number) const { lua_pushnumber(lua, number); }
        void operator()(const std::string& text) const { lua_pushlstring(lua, text.data(), text.size()); }
        void operator()(void* handle) const { handle ? lua_pushlightuserdata(lua, handle) : lua_pushnil(lua); }
    };
    // Lua does not grow the stack for C pushes. This raises a Lua error if there is no room.
    luaL_checkstack(lua, 2, "too many values");
    std::visit(Pusher{lua}, value);
}

}  // namespace engine
