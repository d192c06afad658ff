/*
 * Runs a Lua recipe and collects the jobs it asks for. The functions of the `bake` table lead
 * through entry() to methods of RecipeRunner, which take their arguments from the Lua stack and
 * add to one Recipe that run() hands over at the end. Content files go through read(), which notes
 * their hash as an input. An Error thrown in a method becomes a Lua error, gets the recipe's line
 * from placeError() and leaves run() as an Error again.
 */
#include "tools/bake/Recipe.h"

#include "tools/bake/LuaJson.h"
#include "tools/bake/Master.h"
#include "tools/bake/Picture.h"

#include <fmt/format.h>
#include <lauxlib.h>
#include <lualib.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

namespace bake {
namespace {

// Compared with the longer side: 512 x 300 gets an "@2x" sibling, 513 x 10 does not.
constexpr int kLargestDensePicture = 512;
constexpr int kLargestTexture = 4096;

// Only the last dot counts, so "a.b.plist" gives "a.b.png"; a name without a dot just gets the
// extension added.
std::string withExtension(const std::string& name, const char* extension) {
    return name.substr(0, name.rfind('.')) + extension;
}

// Without a slash, rfind gives npos, and adding 1 wraps it to 0, which keeps the whole name.
std::string withoutFolder(const std::string& name) {
    return name.substr(name.rfind('/') + 1);
}

// Good for one run, since run() moves the recipe out. The Lua state holds a pointer to this
// object, so it must not be moved or copied.
class RecipeRunner {
public:
    RecipeRunner(const std::string& contentFolder, const std::string& file)
        : m_contentFolder(contentFolder), m_file(file), m_state(luaL_newstate(), lua_close), m_lua(m_state.get()) {
        *static_cast<RecipeRunner**>(lua_getextraspace(m_lua)) = this;
        openLibraries();
    }

    // The message handler lies below the loaded chunk, which is why lua_pcall finds it at -2. An
    // Error from load() happens outside that call and goes straight to the caller.
    Recipe run() {
        lua_pushcfunction(m_lua, entry<&RecipeRunner::placeError>);
        load(m_file);
        if (lua_pcall(m_lua, 0, 0, -2) != LUA_OK) {
            throw Error(lua_tostring(m_lua, -1));
        }
        // Done once the recipe has ended, so bake.bundled() also covers the jobs that were added
        // before it was called.
        for (Job& job : m_recipe.jobs) {
            job.bundled = m_bundled;
        }
        return std::move(m_recipe);
    }

private:
    // Makes a plain Lua function out of a method, finding the runner through the state's extra
    // space. lua_error never returns and may jump, so it is called only after the caught Error is
    // gone; Lua has its own copy of the message by then.
    template <int (RecipeRunner::*Function)()>
    static int entry(lua_State* lua) {
        RecipeRunner* runner = *static_cast<RecipeRunner**>(lua_getextraspace(lua));
        try {
            return (runner->*Function)();
        } catch (const Error& error) {
            lua_pushstring(lua, error.what());
        }
        return lua_error(lua);
    }

    // No io and no os: a recipe that read anything but content would not be redone when that changed.
    void openLibraries() {
        // The base library brings dofile and loadfile, which would read files past read(), so they
        // are removed right after. The fixed seed gives math.random the same sequence in every
        // run. Without the coroutine library a recipe stays on the main thread, which the methods
        // rely on by using m_lua.
        for (const luaL_Reg& library : {luaL_Reg{LUA_GNAME, luaopen_base},
                                        {"string", luaopen_string},
                                        {"table", luaopen_table},
                                        {"math", luaopen_math},
                                        {"utf8", luaopen_utf8}}) {
            luaL_requiref(m_lua, library.name, library.func, true);
        }
        (void)luaL_dostring(m_lua, "dofile, loadfile = nil; math.randomseed(1)");
        luaL_newmetatable(m_lua, kJsonObject);
        lua_register(m_lua, "require", entry<&RecipeRunner::require>);

        static constexpr luaL_Reg kBake[] = {
            {"bundled", entry<&RecipeRunner::bundled>},    {"picture", entry<&RecipeRunner::picture>},
            {"sheet", entry<&RecipeRunner::sheet>},        {"font", entry<&RecipeRunner::font>},
            {"json", entry<&RecipeRunner::json>},          {"object", entry<&RecipeRunner::object>},
            {"text", entry<&RecipeRunner::text>},          {"master", entry<&RecipeRunner::master>},
            {"text_width", entry<&RecipeRunner::measure>}, {nullptr, nullptr}};
        luaL_newlib(m_lua, kBake);
        lua_setglobal(m_lua, "bake");
        // Drops what opening the libraries left on the stack, so that run() starts with an empty
        // one.
        lua_settop(m_lua, 0);
    }

    // Hashes the very bytes it returns, so the record matches what the recipe saw. The key is
    // relative to the content folder.
    std::string read(const std::string& file) {
        std::string bytes = readFile(m_contentFolder + "/" + file);
        m_recipe.inputs[file] = sha256(bytes);
        return bytes;
    }

    // Leaves the compiled chunk on the stack for the caller to run. The "@" marks its name as a
    // file name, which messages then start with and place() compares; "t" refuses precompiled
    // code.
    void load(const std::string& file) {
        const std::string code = read(file);
        if (luaL_loadbufferx(m_lua, code.data(), code.size(), ("@" + file).c_str(), "t") != LUA_OK) {
            throw Error(lua_tostring(m_lua, -1));
        }
    }

    // The line of the recipe itself that is running, however deep in a library the call is.
    std::string place() const {
        lua_Debug frame;
        for (int level = 0; lua_getstack(m_lua, level, &frame); ++level) {
            lua_getinfo(m_lua, "Sl", &frame);
            if (frame.source == "@" + m_file) {
                return fmt::format("{}:{}", m_file, frame.currentline);
            }
        }
        return m_file;
    }

    // Runs as the message handler, before the stack unwinds, so place() can still see the frames.
    // A message that already starts with the recipe's name is left alone, and luaL_tolstring copes
    // with error values that are not strings.
    int placeError() {
        const std::string message = luaL_tolstring(m_lua, 1, nullptr);
        lua_pushstring(m_lua, (message.starts_with(m_file) ? message : place() + ": " + message).c_str());
        return 1;
    }

    // "ui.button" loads "lib/ui/button.lua" on its first use and comes from Lua's table of loaded
    // modules afterwards. That table also holds the libraries opened at the start, so requiring
    // "string" reads no file.
    int require() {
        const std::string name = luaL_checkstring(m_lua, 1);
        luaL_getsubtable(m_lua, LUA_REGISTRYINDEX, LUA_LOADED_TABLE);
        if (lua_getfield(m_lua, -1, name.c_str()) == LUA_TNIL) {
            std::string path = name;
            std::ranges::replace(path, '.', '/');
            load("lib/" + path + ".lua");
            lua_call(m_lua, 0, 1);
            // A module that returns nothing is stored as true; a stored nil would make the next
            // require run it again.
            if (lua_isnil(m_lua, -1)) {
                lua_pushboolean(m_lua, true);
                lua_replace(m_lua, -2);
            }
            // The copy is used up by lua_setfield, which finds the table of loaded modules at -4,
            // and the module itself remains as the result.
            lua_pushvalue(m_lua, -1);
            lua_setfield(m_lua, -4, name.c_str());
        }
        return 1;
    }

    int bundled() {
        m_bundled = true;
        return 0;
    }

    int picture() {
        const std::string name = luaL_checkstring(m_lua, 1);
        const int width = side(2, name);
        const int height = side(3, name);
        // A picture is a sheet with a single drawing that fills it.
        Picture picture{width, height, {{name, 0, 0, width, height, luaL_checkstring(m_lua, 4)}}};
        const bool dense = std::max(width, height) <= kLargestDensePicture;
        m_recipe.jobs.push_back(pictureJob(place(), name, std::move(picture), dense));
        return 0;
    }

    // Returns the image's name and the rectangles to the recipe, whatever the extension. Only a
    // ".plist" name also writes them to a file, as JSON taken at this moment, so later changes to
    // the returned table do not reach it.
    int sheet() {
        const std::string name = luaL_checkstring(m_lua, 1);
        const std::string image = withExtension(name, ".png");
        lua_newtable(m_lua);
        setText("image", withoutFolder(image));
        addSheet(image, 2, "name");
        lua_setfield(m_lua, -2, "frames");
        if (name.ends_with(".plist")) {
            m_recipe.jobs.push_back(textJob(place(), name, toJson(m_lua, -1)));
        }
        return 1;
    }

    int font() {
        const std::string name = luaL_checkstring(m_lua, 1);
        // The folder is added so that the image of "title.fnt" lands in "res/fonts/" beside it,
        // and not in "res/img/" where its extension would put it.
        const std::string image = withExtension(name.starts_with("fonts/") ? name : "fonts/" + name, ".png");
        luaL_checktype(m_lua, 2, LUA_TTABLE);
        lua_getfield(m_lua, 2, "glyphs");
        // An absolute index, because the pushes that follow would shift a relative one.
        const int glyphs = lua_gettop(m_lua);
        lua_getfield(m_lua, 2, "lineHeight");
        const int lineHeight = side(-1, name + " lineHeight");
        lua_newtable(m_lua);
        setText("image", withoutFolder(image));
        setNumber("lineHeight", lineHeight);
        addSheet(image, glyphs, "char");
        const int top = lua_gettop(m_lua);
        // Each round puts the glyph at top + 1 and its rectangle at top + 2, then copies the
        // advance into the rectangle. A glyph without one advances by its rounded width: w = 19.5
        // gives 20.
        for (int index = 1; lua_rawgeti(m_lua, glyphs, index) == LUA_TTABLE; ++index, lua_settop(m_lua, top)) {
            lua_getfield(m_lua, top + 1, "char");
            lua_rawget(m_lua, top);
            if (lua_getfield(m_lua, top + 1, "advance") == LUA_TNIL) {
                lua_getfield(m_lua, top + 2, "w");
            }
            lua_setfield(m_lua, top + 2, "advance");
        }
        lua_settop(m_lua, top);
        lua_setfield(m_lua, -2, "glyphs");
        m_recipe.jobs.push_back(textJob(place(), name, toJson(m_lua, -1)));
        return 0;
    }

    int json() {
        luaL_checktype(m_lua, 2, LUA_TTABLE);
        Job job = textJob(place(), luaL_checkstring(m_lua, 1), toJson(m_lua, 2));
        // The third argument is optional, and its list ends at the first entry that is not a
        // string.
        for (int index = 1; lua_istable(m_lua, 3) && lua_rawgeti(m_lua, 3, index) == LUA_TSTRING; ++index) {
            job.needs.emplace_back(lua_tostring(m_lua, -1));
            lua_pop(m_lua, 1);
        }
        m_recipe.jobs.push_back(std::move(job));
        return 0;
    }

    // Marks the very table it is given, not a copy. Only a call with no argument makes a new one;
    // an explicit nil is an error.
    int object() {
        if (lua_isnone(m_lua, 1)) {
            lua_newtable(m_lua);
        }
        luaL_checktype(m_lua, -1, LUA_TTABLE);
        luaL_setmetatable(m_lua, kJsonObject);
        return 1;
    }

    int text() {
        m_recipe.jobs.push_back(textJob(place(), luaL_checkstring(m_lua, 1), luaL_checkstring(m_lua, 2)));
        return 0;
    }

    // Returns a list of rows, each a table from column name to text. Numbers arrive as strings
    // too. No row may have more cells than there are columns.
    int master() {
        const std::string file = fmt::format("master/{}.csv", luaL_checkstring(m_lua, 1));
        const Table table = parseCsv(read(file), file);
        lua_newtable(m_lua);
        int index = 0;
        for (const auto& row : table.rows) {
            lua_newtable(m_lua);
            for (size_t column = 0; column < row.size(); ++column) {
                setText(table.columns[column].c_str(), row[column]);
            }
            lua_rawseti(m_lua, -2, ++index);
        }
        return 1;
    }

    int measure() {
        lua_pushnumber(m_lua, textWidth(luaL_checkstring(m_lua, 1), luaL_checknumber(m_lua, 2)));
        return 1;
    }

    // Packs the list of drawings at `list` into `image`, and pushes their rectangles by name.
    void addSheet(const std::string& image, int list, const char* nameKey) {
        // `list` must be an absolute index, as more values are pushed while it is in use.
        Picture sheet = packSheet(readDrawings(image, list, nameKey));
        const int longest = std::max(sheet.width, sheet.height);
        if (longest > kLargestTexture) {
            throw Error(fmt::format("the sheet {} is {} x {}; split it", image, sheet.width, sheet.height));
        }
        lua_newtable(m_lua);
        for (const Drawing& drawing : sheet.drawings) {
            lua_newtable(m_lua);
            setNumber("x", drawing.x);
            setNumber("y", drawing.y);
            setNumber("w", drawing.width);
            setNumber("h", drawing.height);
            lua_setfield(m_lua, -2, drawing.name.c_str());
        }
        // Comes last because it moves the sheet away. A longest side of 2048 still gets a dense
        // sibling, as 4096 fits; 2049 does not.
        m_recipe.jobs.push_back(pictureJob(place(), image, std::move(sheet), longest * 2 <= kLargestTexture));
    }

    std::vector<Drawing> readDrawings(const std::string& image, int list, const char* nameKey) {
        if (!lua_istable(m_lua, list) || lua_rawlen(m_lua, list) == 0) {
            throw Error(image + " needs a list of drawings");
        }
        std::vector<Drawing> drawings;
        std::set<std::string> names;
        const int top = lua_gettop(m_lua);
        for (int index = 1; lua_rawgeti(m_lua, list, index) != LUA_TNIL; ++index, lua_settop(m_lua, top)) {
            // The order of the keys fixes where the values lie afterwards: name at -4, svg at -3,
            // width at -2 and height at -1. Lua counts numbers as strings here, so numeric sizes
            // pass.
            for (const char* key : {nameKey, "svg", "w", "h"}) {
                if (lua_getfield(m_lua, top + 1, key) == LUA_TNIL || !lua_isstring(m_lua, -1)) {
                    throw Error(fmt::format("drawing {} of {} has no usable \"{}\"", index, image, key));
                }
            }
            const std::string name = lua_tostring(m_lua, -4);
            // Rectangles are stored by name, so a second drawing of the same name would replace
            // the first one's.
            if (!names.insert(name).second) {
                throw Error(fmt::format("{} has two drawings named \"{}\"", image, name));
            }
            drawings.push_back({name, 0, 0, side(-2, name), side(-1, name), lua_tostring(m_lua, -3)});
        }
        lua_settop(m_lua, top);
        return drawings;
    }

    // Rounds up, so 19.2 becomes 20 and nothing is cut off. Text that is no number reads as 0 and
    // is refused. The negated test refuses NaN as well, and it comes before the cast, so the value
    // always fits an int.
    int side(int index, const std::string& owner) const {
        const double length = std::ceil(lua_tonumber(m_lua, index));
        if (!(length >= 1 && length <= kLargestTexture)) {
            throw Error(fmt::format("the size of {} must be between 1 and {}", owner, kLargestTexture));
        }
        return static_cast<int>(length);
    }

    // Expects the table on top of the stack and leaves it there, as setNumber does.
    void setText(const char* key, const std::string& value) {
        lua_pushstring(m_lua, value.c_str());
        lua_setfield(m_lua, -2, key);
    }

    void setNumber(const char* key, int value) {
        lua_pushinteger(m_lua, value);
        lua_setfield(m_lua, -2, key);
    }

    // Both are references, so the caller's strings must outlive the runner.
    const std::string& m_contentFolder;
    const std::string& m_file;
    // Declared before m_lua, which is initialised from it.
    std::unique_ptr<lua_State, decltype(&lua_close)> m_state;
    lua_State* m_lua;
    Recipe m_recipe;
    bool m_bundled = false;
};

}  // namespace

Recipe runRecipe(const std::string& contentFolder, const std::string& file) {
    return RecipeRunner(contentFolder, file).run();
}

// The hash is taken before the bytes move into the closure. `make` returns a copy, so it can be
// called again.
Job textJob(const std::string& source, const std::string& name, std::string bytes) {
    Job job{.source = source, .names = {name}, .fingerprint = sha256(bytes)};
    job.make = [bytes = std::move(bytes)] { return std::vector{bytes}; };
    return job;
}

}  // namespace bake
