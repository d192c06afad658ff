// The game's one Lua state: base (without dofile, loadfile and load), string, table and math; source text only,
// with limits on instructions and memory. Main thread only.
#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

/// nil, a boolean, an integer, a number, a text, or a handle (light userdata).
using ScriptValue = std::variant<std::monostate, bool, std::int64_t, double, std::string, void*>;

/// One call of a native function: its arguments, counted from 1, and its results.
/// A reader that is not satisfied does not return: it raises a script error that names the function, the argument
/// and what is valid. Destructors run on the way out.
class ScriptCall {
public:
    int count() const;
    /// Whether the argument is given and not nil.
    bool has(int index) const;
    bool isNumber(int index) const;
    bool isString(int index) const;
    bool isHandle(int index) const;

    /// A number (or a text that spells one); a fraction is cut off towards zero.
    int integer(int index, int min = INT_MIN, int max = INT_MAX) const;
    int integerOr(int index, int fallback) const { return has(index) ? integer(index) : fallback; }
    /// A finite number.
    double number(int index) const;
    double numberOr(int index, double fallback) const { return has(index) ? number(index) : fallback; }
    /// A text, or a number written out.
    std::string string(int index) const;
    std::string stringOr(int index, const std::string& fallback) const { return has(index) ? string(index) : fallback; }
    /// Lua's truth: all but nil and false.
    bool boolean(int index) const;
    /// A script can keep a handle longer than its object lives: compare it with the live ones before following it.
    void* handle(int index) const;

    /// Appends a result: a bool, a number, an enum, a text or a pointer (as a handle; null gives nil).
    template <typename T>
    void result(const T& value) {
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, ScriptValue>) {
            push(value);
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            push(static_cast<std::int64_t>(value));
        } else if constexpr (std::is_floating_point_v<T>) {
            push(static_cast<double>(value));
        } else if constexpr (std::is_convertible_v<T, std::string>) {
            push(std::string(value));
        } else {
            push(const_cast<void*>(static_cast<const void*>(value)));
        }
    }

    /// Raises "<function>: <message>", or "<function>: argument <index> must be <expected>, not <what it is>".
    [[noreturn]] void fail(const std::string& message) const;
    [[noreturn]] void failArgument(int index, const std::string& expected) const;

private:
    friend class ScriptEngine;
    ScriptCall(void* lua, const std::string& name);
    void push(const ScriptValue& value);

    void* m_lua;
    const std::string& m_name;
    int m_count;
    int m_results = 0;
};

struct ScriptFunction {
    std::string name;
    std::function<void(ScriptCall&)> body;
};

struct ScriptResult {
    bool ok = false;
    /// Names the file and the line.
    std::string error;
    /// What the script returned; tables and functions read as nil.
    std::vector<ScriptValue> values;

    explicit operator bool() const { return ok; }
    /// A returned value, counted from 0, if it is a number that fits.
    std::optional<int> integer(std::size_t index = 0) const;
};

class ScriptEngine {
public:
    static ScriptEngine& instance();

    ScriptEngine();
    ~ScriptEngine();

    /// A new state, with no registered functions and no globals of earlier scripts. Not from inside a script.
    void reset();

    /// Makes each a global function, in place of any of that name (Lua's own included).
    void registerFunctions(const std::vector<ScriptFunction>& functions);
    void setGlobal(const std::string& name, const ScriptValue& value);
    ScriptValue global(const std::string& name) const;

    // Every failure below (a missing file included) is also reported as a fault. Native functions may call these.

    /// Runs a file found through FileSearch, then the `main` that it defined, never an earlier script's.
    /// Files are compiled once per generation of the file search.
    ScriptResult runMain(const std::string& file, const std::vector<ScriptValue>& arguments = {});
    /// Runs a file's top level only, after forgetting any earlier `main`.
    ScriptResult runFile(const std::string& file);
    ScriptResult runSource(const std::string& source, const std::string& name = "script");
    ScriptResult call(const std::string& function, const std::vector<ScriptValue>& arguments = {});

    /// For one outermost run, and for the whole state.
    void setLimits(std::int64_t instructions, std::size_t memoryBytes);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace engine
