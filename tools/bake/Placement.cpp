/*
 * Turns an asset's name into its path by the first rule that fits: a known prefix, then a known
 * extension, then "res/".
 */
#include "tools/bake/Placement.h"

#include "tools/bake/Job.h"

namespace bake {
namespace {

struct Rule {
    std::string_view pattern;
    const char* folder;
};

// Names that already carry some of their folder.
constexpr Rule kByPrefix[] = {{"fonts/", "res/"}, {"res/", ""}, {"script/", ""}, {"shaders/", ""}, {"site/", ""}};

constexpr Rule kByExtension[] = {
    {".png", "res/img/"},   {".jpg", "res/img/"},   {".plist", "res/img/"}, {".ssbp", "res/img/"},
    {".fnt", "res/fonts/"}, {".ttf", "res/fonts/"}, {".mp3", "sound/"},     {".ckb", "sound/"},
    {".fsh", "shaders/"},   {".vsh", "shaders/"},   {".lua", "script/"},    {".db", ""},
};

}  // namespace

std::string assetPath(const std::string& name) {
    // Two dots in a row are refused anywhere, even in "a..b".
    if (name.empty() || name.starts_with('/') || name.find("..") != name.npos) {
        throw Error("\"" + name + "\" is not a name inside the asset folders");
    }
    // Prefixes come first, so "fonts/a.png" becomes "res/fonts/a.png" and not
    // "res/img/fonts/a.png".
    for (const Rule& rule : kByPrefix) {
        if (name.starts_with(rule.pattern)) {
            return rule.folder + name;
        }
    }
    for (const Rule& rule : kByExtension) {
        if (name.ends_with(rule.pattern)) {
            return rule.folder + name;
        }
    }
    return "res/" + name;
}

// "title.mp3" becomes "download/sound/title.mp3" unless it is bundled, while a "site/" name
// ignores `bundled`.
std::string outputPath(const std::string& name, bool bundled) {
    return (name.starts_with("site/") ? "" : bundled ? "bundle/" : "download/") + assetPath(name);
}

}  // namespace bake
