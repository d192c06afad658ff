/*
 * Runs small Lua sources in one engine and checks the values returned, the error texts and the
 * faults recorded. Sources are either given as text or written to a temporary folder, which the
 * shared file search has to be opened on before a file can be run by name. Globals and the
 * compiled files outlive a single run within a test, and several tests depend on that to show what
 * a failed run leaves behind.
 */
#include <gmock/gmock.h>

#include "core/Disk.h"
#include "core/Fault.h"
#include "core/FileSearch.h"
#include "engine/script/ScriptEngine.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::ScriptCall;
using testing::HasSubstr;

class Scripts : public testing::Test {
protected:
    // The members exist before this body runs, so the folder is there to be opened.
    Scripts() { engine::FileSearch::instance().open(m_folder.path(), ""); }

    void write(const std::string& name, const std::string& source) { engine::writeFile(m_folder / name, source); }

    test::TempFolder m_folder;
    engine::FaultLog m_faults;
    engine::ScriptEngine m_lua;
};

TEST_F(Scripts, NativeFunctionsReadTypedArgumentsAndNameWhatIsWrong) {
    int battle = 0;
    // Counts its owners. The lambda below refers to it without owning it, so only a running call
    // adds one.
    const auto guard = std::make_shared<int>();
    const auto attack = [&](ScriptCall& call) {
        const auto held = guard;
        EXPECT_EQ(call.handle(1), &battle);
        // The argument 1.9 is cut to 1 and gives 11. The third argument is absent, so the default
        // 1.5 is the second result.
        call.result(call.integer(2, 0, 1) + 10);
        call.result(call.numberOr(3, 1.5));
    };
    m_lua.registerFunctions({{"bind", [&](ScriptCall& call) { call.result(&battle); }}, {"attack", attack}});
    write("card.lua", "function main(side)\n  return attack(bind(), side)\nend");

    EXPECT_THAT(m_lua.runMain("card.lua", {1.9}).values, testing::ElementsAre(engine::ScriptValue(11), 1.5));
    EXPECT_TRUE(m_faults.messages().empty());
    EXPECT_EQ(m_lua.runMain("card.lua", {2}).error,
              "card.lua:2: attack: argument 2 must be an integer from 0 to 1, not 2");
    // Dividing zero by zero gives a value that is no number and has no place in any range.
    EXPECT_THAT(m_lua.runSource("attack(bind(), 0/0)").error, HasSubstr("argument 2"));
    EXPECT_THAT(m_lua.runSource("attack(bind())").error, HasSubstr("not nil"));
    EXPECT_THAT(m_lua.runSource("attack({}, 0)").error, HasSubstr("argument 1 must be a handle, not table"));
    EXPECT_EQ(m_faults.messages().size(), 4u);
    // Each failing call was left in the middle, after `held` had been made. A count of 1 shows
    // that its locals were still destroyed, which a bare jump out of the function would not do.
    EXPECT_EQ(guard.use_count(), 1);
}

TEST_F(Scripts, AnEarlierMainNeverRunsInPlaceOfABrokenOne) {
    // The counter is a global, so it goes on counting from one run to the next and shows that the
    // state was kept.
    write("good.lua", "function main() runs = (runs or 0) + 1 return runs end");
    write("syntax.lua", "function main(");
    write("empty.lua", "");
    write("throws.lua", "error({})");
    // Precompiled code rather than source text, made by the engine itself.
    write("binary.lua", std::get<std::string>(m_lua.runSource("return string.dump(function() end)").values[0]));

    int runs = 0;
    for (const char* file : {"syntax.lua", "empty.lua", "throws.lua", "binary.lua", "missing.lua"}) {
        // Defines a working main just before every broken file. If that one were left in place,
        // the next line would get a result and no error.
        EXPECT_EQ(m_lua.runMain("good.lua").integer(), ++runs);
        EXPECT_THAT(m_lua.runMain(file).error, HasSubstr(file));
    }
    EXPECT_TRUE(m_faults.mentions("binary chunk"));
}

TEST_F(Scripts, FilesAreCompiledAgainOnlyAfterADownload) {
    write("a.lua", "function main() return 1 end");
    m_lua.runMain("a.lua");
    write("a.lua", "function main() return 2 end");
    // The file on disk already says 2, but the compiled one is used until the file search is
    // invalidated.
    EXPECT_EQ(m_lua.runMain("a.lua").integer(), 1);
    engine::FileSearch::instance().invalidate();
    EXPECT_EQ(m_lua.runMain("a.lua").integer(), 2);
}

TEST_F(Scripts, ARunawayScriptIsStoppedAndTheStateLivesOn) {
    // 100,000 instructions and 4 MiB.
    m_lua.setLimits(100'000, 4 << 20);
    // Starts a run inside a run. The inner one must not give the outer one a fresh allowance, or
    // the second case would never end.
    m_lua.registerFunctions({{"nested", [&](ScriptCall&) { m_lua.runSource("return 1"); }}});
    const std::pair<const char*, const char*> cases[] = {
        {"while true do end", "too many instructions"},
        {"while true do nested() end", "too many instructions"},
        {"while true do pcall(function() while true do end end) end", "too many instructions"},
        {"local function spin() while true do end end xpcall(spin, spin)", "too many instructions"},
        {"setmetatable({}, {__gc = function() while true do end end})", "__gc"},
        {"local s = 'x' while true do s = s .. s end", "memory"},
    };
    // Catching the error in the script, or looping again in the error handler, must not keep a
    // script alive either.
    for (const auto& [source, reason] : cases) {
        EXPECT_THAT(m_lua.runSource(source).error, HasSubstr(reason)) << source;
        // The same engine must work after each stop, with its allowance renewed: this loop alone
        // needs several thousand instructions.
        EXPECT_EQ(m_lua.runSource("local n = 0 for i = 1, 9000 do n = n + 1 end return n").integer(), 9000);
    }
    EXPECT_TRUE(m_lua.runSource("assert(not (io or os or require or debug or load or loadfile or dofile))").ok);
}

}  // namespace
