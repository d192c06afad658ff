/*
 * Translates values between the Lua stack and JSON by recursion over tables, arrays and objects.
 * writeJson() leaves the stack as it found it, while pushJson() adds exactly one value. toJson()
 * goes through text: it writes the value and parses the result.
 */
#include "tools/playtest/LuaJson.h"

#include <lauxlib.h>
#include <lua.h>

#include <set>

namespace playtest {
namespace {

constexpr int kDeepestStack = 200;
constexpr const char* kMixedTable = "a table is either a list or has names for all its keys";

void writeArray(lua_State* lua, int table, engine::JsonWriter& writer) {
    // Checks all keys before anything is written. Popping one slot removes the value and leaves
    // the key, from which lua_next() goes on.
    for (lua_pushnil(lua); lua_next(lua, table); lua_pop(lua, 1)) {
        if (!lua_isinteger(lua, -2)) luaL_error(lua, "%s", kMixedTable);
    }
    writer.beginArray();
    // A hole below the length is written as null.
    for (lua_Integer i = 1; i <= luaL_len(lua, table); ++i) {
        lua_geti(lua, table, i);
        writeJson(lua, -1, writer);
        lua_pop(lua, 1);
    }
    writer.end();
}

// Lua walks a table in an order that differs from run to run, so the members are sorted.
void writeObject(lua_State* lua, int table, engine::JsonWriter& writer) {
    std::set<std::string> names;
    for (lua_pushnil(lua); lua_next(lua, table); lua_pop(lua, 1)) {
        // lua_isstring() would accept numbers too, and lua_tostring() would then turn the key into
        // a string in place, which confuses lua_next().
        if (lua_type(lua, -2) != LUA_TSTRING) luaL_error(lua, "%s", kMixedTable);
        names.insert(lua_tostring(lua, -2));
    }
    writer.beginObject();
    for (const std::string& name : names) {
        lua_getfield(lua, table, name.c_str());
        writeJson(lua, -1, writer.key(name));
        lua_pop(lua, 1);
    }
    writer.end();
}

}  // namespace

void writeJson(lua_State* lua, int index, engine::JsonWriter& writer) {
    // The pushes below would make a relative index such as -1 point at something else.
    index = lua_absindex(lua, index);
    // Each level of nesting keeps one value on the stack, so this also stops a table that contains
    // itself.
    if (lua_gettop(lua) > kDeepestStack) luaL_error(lua, "a table is nested too deeply");
    luaL_checkstack(lua, 3, nullptr);
    if (lua_isinteger(lua, index)) {
        writer.value(static_cast<std::int64_t>(lua_tointeger(lua, index)));
        return;
    }
    switch (lua_type(lua, index)) {
        case LUA_TBOOLEAN: writer.value(lua_toboolean(lua, index) != 0); break;
        case LUA_TNUMBER: writer.value(lua_tonumber(lua, index)); break;
        case LUA_TSTRING: writer.value(lua_tostring(lua, index)); break;
        // An empty table has length 0 and so becomes an object, even if it was meant as a list.
        case LUA_TTABLE: (lua_rawlen(lua, index) > 0 ? writeArray : writeObject)(lua, index, writer); break;
        default: writer.null();
    }
}

engine::Json toJson(lua_State* lua, int index) {
    engine::JsonWriter writer;
    writeJson(lua, index, writer);
    return engine::Json::parse(writer.str());
}

void pushJson(lua_State* lua, const engine::Json& value) {
    luaL_checkstack(lua, 2, nullptr);
    if (value.isBool()) {
        lua_pushboolean(lua, value.asBool());
    } else if (value.isInt64()) {
        // Asked before isNumber(), so that whole numbers stay integers in Lua.
        lua_pushinteger(lua, value.asInt64());
    } else if (value.isNumber()) {
        lua_pushnumber(lua, value.asDouble());
    } else if (value.isString()) {
        lua_pushstring(lua, value.asString().c_str());
    } else if (value.isArray()) {
        lua_newtable(lua);
        lua_Integer position = 0;
        for (const engine::Json& element : value.elements()) {
            pushJson(lua, element);
            // Lua lists start at 1. A null element leaves a hole: [1, null, 3] sets only the keys
            // 1 and 3.
            lua_seti(lua, -2, ++position);
        }
    } else if (value.isObject()) {
        lua_newtable(lua);
        for (const auto& [name, member] : value.members()) {
            pushJson(lua, member);
            lua_setfield(lua, -2, name.c_str());
        }
    } else {
        lua_pushnil(lua);
    }
}

}  // namespace playtest
