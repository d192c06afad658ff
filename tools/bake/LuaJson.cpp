/*
 * Walks a Lua value depth first and streams it out as JSON. Tables recurse through
 * writeMemberAndPop, which keeps the keys on a path so that a fault deep inside is reported with
 * its place.
 */
#include "tools/bake/LuaJson.h"

#include "tools/bake/Job.h"

#include <lauxlib.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

// A table nested deeper than this is taken for one that contains itself.
constexpr size_t kDeepest = 100;

// Each `write` function writes the value on top of the Lua stack and leaves it there.
class JsonWriter {
public:
    explicit JsonWriter(lua_State* lua) : m_lua(lua), m_writer(m_text) {}

    std::string text() const { return {m_text.GetString(), m_text.GetSize()}; }

    void writeValue() {
        switch (lua_type(m_lua, -1)) {
            case LUA_TBOOLEAN: m_writer.Bool(lua_toboolean(m_lua, -1)); break;
            case LUA_TNUMBER: writeNumber(); break;
            // The length comes from Lua, so a zero byte inside the text does not cut it short.
            case LUA_TSTRING: m_writer.String(lua_tostring(m_lua, -1), lua_rawlen(m_lua, -1)); break;
            case LUA_TTABLE: writeTable(); break;
            default: fail(std::string("a ") + luaL_typename(m_lua, -1) + " has no JSON form");
        }
    }

private:
    void writeNumber() {
        // Four decimals are kept: 0.123456 becomes 0.1235.
        const double number = std::round(lua_tonumber(m_lua, -1) * 1e4) / 1e4;
        // Integers skip the rounded double, which could not hold all 64 bits exactly.
        if (lua_isinteger(m_lua, -1)) {
            m_writer.Int64(lua_tointeger(m_lua, -1));
        } else if (!std::isfinite(number)) {
            fail("the number is not finite");
        } else if (number == std::floor(number) && std::abs(number) < 1e15) {
            // A float that is whole after rounding loses its decimal point: both 3.0 and 3.00001
            // give 3.
            m_writer.Int64(static_cast<int64_t>(number));
        } else {
            m_writer.Double(number);
        }
    }

    void writeTable() {
        if (m_path.size() > kDeepest || !lua_checkstack(m_lua, 4)) {
            fail("the table contains itself");
        }
        std::vector<std::string> keys;
        size_t count = 0;
        for (lua_pushnil(m_lua); lua_next(m_lua, -2); lua_pop(m_lua, 1), ++count) {
            // The type is tested first because lua_tostring would turn a number key into text in
            // place, which confuses lua_next.
            if (lua_type(m_lua, -2) == LUA_TSTRING) {
                keys.emplace_back(lua_tostring(m_lua, -2));
            }
        }
        // A list has as many entries as its length: keys 1, 2 and 4 make three entries, which
        // never equal the length, and end in the error below. An empty table passes as a list
        // unless it is marked, and then becomes an object without keys.
        if (keys.empty() && count == lua_rawlen(m_lua, -1) && (count > 0 || !isMarkedAsObject())) {
            writeList(count);
        } else if (keys.size() == count) {
            writeObject(std::move(keys));
        } else {
            fail("a table must be either a list without gaps or have only text keys");
        }
    }

    bool isMarkedAsObject() const {
        const int top = lua_gettop(m_lua);
        luaL_getmetatable(m_lua, kJsonObject);
        const bool marked = lua_getmetatable(m_lua, top) && lua_rawequal(m_lua, -1, -2);
        // One or two metatables may have been pushed, so the old top is restored instead of
        // popping a fixed number.
        lua_settop(m_lua, top);
        return marked;
    }

    void writeList(size_t count) {
        m_writer.StartArray();
        for (size_t index = 1; index <= count; ++index) {
            lua_rawgeti(m_lua, -1, static_cast<lua_Integer>(index));
            writeMemberAndPop(std::to_string(index));
        }
        m_writer.EndArray();
    }

    void writeObject(std::vector<std::string> keys) {
        std::ranges::sort(keys);
        m_writer.StartObject();
        for (const std::string& key : keys) {
            m_writer.Key(key.c_str());
            lua_getfield(m_lua, -1, key.c_str());
            writeMemberAndPop(key);
        }
        m_writer.EndObject();
    }

    void writeMemberAndPop(const std::string& key) {
        m_path.push_back(key);
        writeValue();
        m_path.pop_back();
        lua_pop(m_lua, 1);
    }

    // A fault in "cost" of the third entry of "units" ends in "(at /units/3/cost)".
    [[noreturn]] void fail(const std::string& what) const {
        std::string place;
        for (const std::string& key : m_path) {
            place += "/" + key;
        }
        throw Error(what + " (at " + (place.empty() ? "the top" : place) + ")");
    }

    lua_State* m_lua;
    rapidjson::StringBuffer m_text;
    rapidjson::Writer<rapidjson::StringBuffer> m_writer;
    std::vector<std::string> m_path;
};

}  // namespace

std::string toJson(lua_State* lua, int index) {
    JsonWriter writer(lua);
    lua_pushvalue(lua, index);
    writer.writeValue();
    lua_pop(lua, 1);
    return writer.text();
}

}  // namespace bake
