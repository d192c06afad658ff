// Writes Lua values as JSON.
#pragma once

#include <string>

struct lua_State;

namespace bake {

// The metatable that makes an empty table an object. Without it an empty table is a list.
inline constexpr const char* kJsonObject = "JSON object";

// Members come sorted, so equal tables give equal text. Throws an Error that names the offending member.
std::string toJson(lua_State* lua, int index);

}  // namespace bake
