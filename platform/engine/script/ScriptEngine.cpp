/*
 * Runs Lua source in one state with limits on memory and instructions. Source is compiled to a
 * function on the Lua stack, run() calls it in protected mode, and its results or its error come
 * back as a ScriptResult. Scripts reach native functions through callNative(), and those may start
 * a nested run, which spends the outermost run's instruction budget. Code between runs is
 * unprotected, so it reaches globals by raw table access.
 */
#include "engine/script/ScriptEngine.h"

#include <lualib.h>

#include <cstdlib>
#include <map>

#include "core/Clock.h"
#include "core/Fault.h"
#include "core/FileSearch.h"
#include "engine/script/LuaValues.h"

namespace engine {

namespace {

// The limit is tested in steps of this size, so it rounds up: with a limit of 1500 the first check
// leaves 500, and the second, after 2000 instructions, stops the script.
constexpr int kInstructionsPerCheck = 1000;

// Lua counts no instructions inside finalisers, or inside a message handler that the limit itself set off.
// So the first are refused and the second run after the stack has unwound.
constexpr const char* kSandbox = R"(
  dofile, loadfile, load = nil, nil, nil
  local pcall, rawget, type, set = pcall, rawget, type, setmetatable
  function setmetatable(object, meta)
    if type(meta) == "table" and rawget(meta, "__gc") ~= nil then error("__gc is not available", 2) end
    return set(object, meta)
  end
  local function finish(handler, ok, ...)
    if ok then return true, ... end
    return false, handler((...))
  end
  function xpcall(body, handler, ...) return finish(handler, pcall(body, ...)) end
)";

// Globals are reached raw: a script may have put a metatable on them, and these calls are not protected.
void pushGlobal(lua_State* lua, const std::string& name) {
    lua_pushglobaltable(lua);
    pushLuaValue(lua, name);
    lua_rawget(lua, -2);
    lua_remove(lua, -2);
}

void popIntoGlobal(lua_State* lua, const std::string& name) {
    lua_pushglobaltable(lua);
    pushLuaValue(lua, name);
    // Turns value, table, name into table, name, value, the order that lua_rawset expects.
    lua_rotate(lua, -3, -1);
    lua_rawset(lua, -3);
    lua_pop(lua, 1);
}

ScriptResult failure(const std::string& error) {
    reportFault("script error: " + error);
    return {.error = error};
}

}  // namespace

struct ScriptEngine::State {
    std::int64_t instructionLimit = 20'000'000;
    std::size_t memoryLimit = 64 << 20;
    std::int64_t instructionsLeft = 0;
    std::size_t memoryUsed = 0;
    int depth = 0;

    std::map<std::string, ScriptFunction> functions;
    /// Registry references to the compiled files.
    std::map<std::string, int> chunks;
    std::uint64_t chunkGeneration = 0;
    // Declared last because lua_newstate calls allocate() at once, and that needs the counters
    // above to be initialised.
    lua_State* const lua = lua_newstate(allocate, this);

    ~State() { lua_close(lua); }

    static void* allocate(void* self, void* block, std::size_t oldSize, std::size_t newSize) {
        State& state = *static_cast<State*>(self);
        // For a new block Lua passes a kind of object here, not a size, so counting it would spoil
        // the sum.
        if (!block) oldSize = 0;
        const std::size_t used = state.memoryUsed - oldSize + newSize;
        // Outside a run nothing would catch the error.
        if (state.depth > 0 && newSize > oldSize && used > state.memoryLimit) return nullptr;
        void* resized = nullptr;
        if (newSize == 0) {
            std::free(block);
        } else if (resized = std::realloc(block, newSize); !resized) {
            return nullptr;
        }
        // A failed realloc leaves the old block in place, so the count changes only once the new
        // size is certain.
        state.memoryUsed = used;
        return resized;
    }

    static void countInstructions(lua_State* lua, lua_Debug*) {
        void* self = nullptr;
        lua_getallocf(lua, &self);
        if ((static_cast<State*>(self)->instructionsLeft -= kInstructionsPerCheck) > 0) return;
        // Every further instruction fails too, so pcall cannot keep the script alive.
        lua_sethook(lua, countInstructions, LUA_MASKCOUNT, 1);
        luaL_where(lua, 0);
        lua_pushliteral(lua, "too many instructions");
        lua_concat(lua, 2);
        lua_error(lua);
    }

    static int callNative(lua_State* lua) {
        const auto& function = *static_cast<const ScriptFunction*>(lua_touserdata(lua, lua_upvalueindex(1)));
        ScriptCall call(lua, function.name);
        try {
            function.body(call);
        } catch (const std::exception& exception) {
            call.fail(exception.what());
        }
        return call.m_results;
    }

    std::string popError(const std::string& name) {
        std::string error = lua_isstring(lua, -1) ? luaText(lua, -1) : "an error without a message";
        lua_pop(lua, 1);
        // Errors from a file already begin with its name, as in "a.lua:3: ...", and stay as they
        // are; one raised during call("tick") becomes "tick: a.lua:3: ...".
        return error.starts_with(name) ? error : name + ": " + error;
    }

    /// Leaves the compiled source on the stack, or else the error.
    bool compile(const std::string& source, const std::string& name) {
        // The @ makes Lua treat the name as a file name in its messages, and "t" refuses
        // precompiled chunks.
        return luaL_loadbufferx(lua, source.data(), source.size(), ("@" + name).c_str(), "t") == LUA_OK;
    }

    bool pushChunk(const std::string& file) {
        const FileSearch& files = FileSearch::instance();
        if (chunkGeneration != files.generation()) {
            // The references go first, since clearing the map alone would leave the old functions
            // alive in the registry.
            for (const auto& chunk : chunks) luaL_unref(lua, LUA_REGISTRYINDEX, chunk.second);
            chunks.clear();
            chunkGeneration = files.generation();
        }
        if (!chunks.contains(file)) {
            const auto source = files.read(file);
            if (!source) lua_pushliteral(lua, "file not found");
            // A failure leaves its message on the stack for popError() and stores nothing, so the
            // next attempt reads the file again.
            if (!source || !compile(*source, file)) return false;
            const int reference = luaL_ref(lua, LUA_REGISTRYINDEX);
            chunks[file] = reference;
        }
        lua_rawgeti(lua, LUA_REGISTRYINDEX, chunks[file]);
        return true;
    }

    /// Calls the function on top of the stack.
    ScriptResult run(const std::string& name, const std::vector<ScriptValue>& arguments) {
        // The stack height without the function. With the function at index 1, base is 0, and
        // three results then fill 1 to 3.
        const int base = lua_gettop(lua) - 1;
        for (const ScriptValue& argument : arguments) pushLuaValue(lua, argument);
        // Only the outermost run refills the budget; otherwise a script could gain endless
        // instructions by calling itself through a native function. The hook is set again too,
        // since an exhausted run leaves it firing on each instruction.
        if (depth == 0) {
            instructionsLeft = instructionLimit;
            lua_sethook(lua, countInstructions, LUA_MASKCOUNT, kInstructionsPerCheck);
        }
        ++depth;
        const int status = lua_pcall(lua, static_cast<int>(arguments.size()), LUA_MULTRET, 0);
        // Once the depth is back at 0 the memory limit no longer applies, so copying out the error
        // or the results cannot fail on it.
        --depth;
        if (status != LUA_OK) return failure(popError(name));

        ScriptResult result{.ok = true};
        if (lua_checkstack(lua, 1)) {
            for (int i = base + 1; i <= lua_gettop(lua); ++i) result.values.push_back(luaValue(lua, i));
        }
        lua_settop(lua, base);
        return result;
    }

    ScriptResult runGlobal(const std::string& name, const std::string& function,
                           const std::vector<ScriptValue>& arguments) {
        pushGlobal(lua, function);
        if (lua_isfunction(lua, -1)) return run(name, arguments);
        lua_pop(lua, 1);
        return failure(name + ": there is no function " + function);
    }
};

ScriptEngine& ScriptEngine::instance() {
    static ScriptEngine engine;
    return engine;
}

ScriptEngine::ScriptEngine() {
    reset();
}

ScriptEngine::~ScriptEngine() = default;

void ScriptEngine::reset() {
    // The limits live in the State too, so a reset brings back their defaults and setLimits() has
    // to follow it.
    m_state = std::make_unique<State>();
    for (const luaL_Reg& library : {luaL_Reg{LUA_GNAME, luaopen_base}, luaL_Reg{LUA_STRLIBNAME, luaopen_string},
                                    luaL_Reg{LUA_TABLIBNAME, luaopen_table}, luaL_Reg{LUA_MATHLIBNAME, luaopen_math}}) {
        luaL_requiref(m_state->lua, library.name, library.func, 1);
        lua_pop(m_state->lua, 1);
    }
    // Runs after the libraries are open, because it wraps functions that they define.
    runSource(kSandbox, "sandbox");
    runSource("math.randomseed(" + std::to_string(nextSeed()) + ")", "sandbox");
}

void ScriptEngine::registerFunctions(const std::vector<ScriptFunction>& functions) {
    for (const ScriptFunction& function : functions) {
        // The closure keeps a bare pointer to this copy. Map nodes do not move, so it holds while
        // others are added, and registering the name again overwrites the function in place.
        ScriptFunction& kept = m_state->functions[function.name] = function;
        lua_pushlightuserdata(m_state->lua, &kept);
        lua_pushcclosure(m_state->lua, State::callNative, 1);
        popIntoGlobal(m_state->lua, function.name);
    }
}

void ScriptEngine::setGlobal(const std::string& name, const ScriptValue& value) {
    pushLuaValue(m_state->lua, value);
    popIntoGlobal(m_state->lua, name);
}

ScriptValue ScriptEngine::global(const std::string& name) const {
    pushGlobal(m_state->lua, name);
    ScriptValue value = luaValue(m_state->lua, -1);
    lua_pop(m_state->lua, 1);
    return value;
}

ScriptResult ScriptEngine::runMain(const std::string& file, const std::vector<ScriptValue>& arguments) {
    const ScriptResult loaded = runFile(file);
    return loaded ? m_state->runGlobal(file, "main", arguments) : loaded;
}

ScriptResult ScriptEngine::runFile(const std::string& file) {
    setGlobal("main", {});
    return m_state->pushChunk(file) ? m_state->run(file, {}) : failure(m_state->popError(file));
}

ScriptResult ScriptEngine::runSource(const std::string& source, const std::string& name) {
    return m_state->compile(source, name) ? m_state->run(name, {}) : failure(m_state->popError(name));
}

ScriptResult ScriptEngine::call(const std::string& function, const std::vector<ScriptValue>& arguments) {
    return m_state->runGlobal(function, function, arguments);
}

void ScriptEngine::setLimits(std::int64_t instructions, std::size_t memoryBytes) {
    // Set during a run, the instruction limit waits for the next outermost run, while the memory
    // limit holds from the next allocation on.
    m_state->instructionLimit = instructions;
    m_state->memoryLimit = memoryBytes;
}

}  // namespace engine
