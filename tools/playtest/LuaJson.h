// Lua values to JSON and back, for the scenario functions that speak to the server and to fixtures.
#pragma once

#include "core/Json.h"

struct lua_State;

namespace playtest {

/// A table with a first element becomes an array, any other table an object.
void writeJson(lua_State* lua, int index, engine::JsonWriter& writer);
engine::Json toJson(lua_State* lua, int index);

/// Null and absent values become nil.
void pushJson(lua_State* lua, const engine::Json& value);

}  // namespace playtest
