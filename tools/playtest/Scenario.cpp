/*
 * Gives each run a fresh Lua state whose global functions are the playtest steps. The closures
 * carry bare addresses of the step and the session, so both must outlive the state. An error is a
 * C++ exception inside a step, a Lua error on its way through the scenario, and a Failure when it
 * leaves run().
 */
#include "tools/playtest/Scenario.h"

#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>

#include <filesystem>

#include "core/Disk.h"
#include "tools/playtest/Session.h"
#include "tools/playtest/Step.h"

namespace playtest {
namespace {

int runStep(lua_State* lua) {
    const auto& function = *static_cast<const StepFunction*>(lua_touserdata(lua, lua_upvalueindex(1)));
    Step step(lua, *static_cast<Session*>(lua_touserdata(lua, lua_upvalueindex(2))));
    try {
        function.run(step);
        // Checked even when the step ran no frame, so that a fault is blamed on the step that
        // caused it.
        step.session.checkFaults();
    } catch (const std::exception& error) {
        return luaL_error(lua, "%s: %s", function.name, error.what());
    }
    return step.resultCount();
}

int withCallStack(lua_State* lua) {
    // Level 1 leaves this handler itself out of the trace. luaL_tolstring also copes with an error
    // value that is not a string.
    luaL_traceback(lua, lua, luaL_tolstring(lua, 1, nullptr), 1);
    return 1;
}

// Shared steps are found beside the scenario, in the "lib" folder next to its own, and from the repository's root.
void setModulePath(lua_State* lua, const std::string& scenario) {
    const std::string folder = std::filesystem::absolute(scenario).parent_path();
    lua_getglobal(lua, "package");
    lua_pushstring(lua, ("tests/journeys/lib/?.lua;" + folder + "/../lib/?.lua;" + folder + "/?.lua").c_str());
    lua_setfield(lua, -2, "path");
    lua_pop(lua, 1);
}

void seedRandom(lua_State* lua, std::uint32_t seed) {
    lua_getglobal(lua, "math");
    lua_getfield(lua, -1, "randomseed");
    lua_pushinteger(lua, seed);
    lua_call(lua, 1, 0);
    lua_pop(lua, 1);
}

void run(Session& session, const std::string& source, const std::string& path) {
    const std::unique_ptr<lua_State, decltype(&lua_close)> state(luaL_newstate(), lua_close);
    lua_State* lua = state.get();
    luaL_openlibs(lua);
    setModulePath(lua, path);
    seedRandom(lua, session.options().seed);
    for (const StepFunction& function : stepFunctions()) {
        lua_pushlightuserdata(lua, const_cast<StepFunction*>(&function));
        lua_pushlightuserdata(lua, &session);
        lua_pushcclosure(lua, runStep, 2);
        lua_setglobal(lua, function.name);
    }

    lua_pushcfunction(lua, withCallStack);
    // The "@" makes Lua treat the path as a file name in its messages, and "t" refuses precompiled
    // chunks.
    const bool loaded = luaL_loadbufferx(lua, source.data(), source.size(), ("@" + path).c_str(), "t") == LUA_OK;
    // The handler lies just under the chunk, hence the index -2. A chunk that fails to load is not
    // called, and its message has no call stack.
    if (!loaded || lua_pcall(lua, 0, 0, -2) != LUA_OK) throw Failure(lua_tostring(lua, -1));
}

}  // namespace

void runScenario(Session& session, const std::string& path) {
    const std::optional<std::string> source = engine::readFile(path);
    if (!source) throw Failure("cannot read " + path);
    run(session, *source, path);
}

void runSteps(Session& session, const std::string& source) {
    // The name has no folder, so modules are looked for from the current directory.
    run(session, source, "steps");
}

}  // namespace playtest
