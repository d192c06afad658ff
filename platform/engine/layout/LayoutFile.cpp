/*
 * Turns a layout file into recipes, and recipes into nodes. parse reads the JSON through readers
 * that share one error string and carry on after a mistake, so the result counts only if that
 * string is still empty at the end. LayoutFile::get keeps parsed files in a cache, and loadLayout
 * builds new nodes from the shared recipe on every call.
 */
#include "engine/layout/LayoutFile.h"

#include <algorithm>

#include "core/Fault.h"
#include "core/FileSearch.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutReader.h"
#include "engine/render/AssetCache.h"
#include "engine/ui/ListView.h"

namespace engine {
namespace {

Property readProperty(const LayoutReader& name) {
    static const std::map<std::string, Property> kProperties = {{"x", Property::X},
                                                                {"y", Property::Y},
                                                                {"scale", Property::Scale},
                                                                {"scaleX", Property::ScaleX},
                                                                {"scaleY", Property::ScaleY},
                                                                {"rotation", Property::Rotation},
                                                                {"color", Property::Color},
                                                                {"opacity", Property::Opacity},
                                                                {"visible", Property::Visible},
                                                                {"picture", Property::Picture}};
    const auto found = kProperties.find(name.text());
    if (found != kProperties.end()) return found->second;
    name.fail("unknown property \"" + name.text() + "\"");
    // Only lets the reading go on; the error noted above makes parse reject the file.
    return Property::X;
}

TrackKey readKey(const LayoutReader& description, Property property) {
    const std::vector<LayoutReader> fields = description.elements();
    // The fields are indexed below, so a short key has to leave here.
    if (fields.size() < 2) {
        description.fail("expected [frame, value]");
        return {};
    }
    TrackKey key{.frame = fields[0].number()};
    // The property decides which member is filled and how the value is read. Visibility is kept in
    // `number` as 1 or 0.
    switch (property) {
        case Property::Visible: key.number = fields[1].flag() ? 1 : 0; break;
        case Property::Color: key.color = fields[1].color(); break;
        case Property::Picture: key.picture = fields[1].text(); break;
        default: key.number = fields[1].number();
    }
    // The ease is optional, and a key without one keeps Linear.
    if (fields.size() > 2) {
        const std::optional<Ease> curve = easeNamed(fields[2].text());
        if (!curve) fields[2].fail("unknown ease \"" + fields[2].text() + "\"");
        key.curve = curve.value_or(Ease::Linear);
    }
    return key;
}

Track readTrack(const LayoutReader& description) {
    // The property has to be known before the keys, because readKey reads their values by it.
    Track track{description["node"].text(), readProperty(description["property"])};
    for (const LayoutReader& key : description["keys"].elements()) track.keys.push_back(readKey(key, track.property));
    if (track.keys.empty()) description.fail("a track needs a key");
    // Stable, so keys on the same frame keep their order in the file.
    std::ranges::stable_sort(track.keys, {}, &TrackKey::frame);
    return track;
}

Animation readAnimation(const LayoutReader& description) {
    Animation animation{.frames = description["frames"].number()};
    if (animation.frames < 0) description["frames"].fail("must not be negative");
    for (const LayoutReader& track : description["tracks"].elements()) animation.tracks.push_back(readTrack(track));
    for (const LayoutReader& event : description["events"].elements()) {
        const std::vector<LayoutReader> fields = event.elements();
        // The size is tested first, as the fields may not exist. An event on the last frame is
        // allowed: with 60 frames, 60 passes and 61 does not.
        if (fields.size() != 2 || fields[0].number() > animation.frames) {
            event.fail("expected [frame, name] within the animation");
        } else {
            animation.events.emplace_back(fields[0].number(), fields[1].text());
        }
    }
    // Compares frames alone, so events on the same frame keep the file's order instead of being
    // sorted by name.
    std::ranges::stable_sort(animation.events, {}, &std::pair<float, std::string>::first);
    return animation;
}

std::shared_ptr<const LayoutFile> parse(const std::string& file, std::string& error) {
    const std::optional<std::string> text = FileSearch::instance().read(file);
    if (!text) {
        error = "no such file";
        return nullptr;
    }
    // The reader gets the same `error` that the JSON parser writes to, so bad syntax and bad
    // content both reach the test at the end.
    const LayoutReader document(Json::parse(*text, &error), "", error);
    auto layout = std::make_shared<LayoutFile>();
    if (!document["root"].exists()) document["root"].fail("is missing");
    layout->root = readNode(document["root"].called("root"));
    for (const auto& [name, animation] : document["animations"].called("animations").members()) {
        layout->animations[name] = readAnimation(animation);
    }
    // One error rejects the whole file, so no caller sees a layout that was read in part.
    return error.empty() ? layout : nullptr;
}

// Works depth first: a node gets its settings, then its children, and each child is complete with
// its own children before its parent takes it in.
Node& build(const NodeRecipe& recipe) {
    Node& node = recipe.make();
    for (const auto& setting : recipe.settings) setting(node);
    // A list view takes its children through append, other nodes through add. The cast is skipped
    // for a node without children.
    auto* list = recipe.children.empty() ? nullptr : dynamic_cast<ListView*>(&node);
    for (const NodeRecipe& child : recipe.children) {
        list ? list->append(build(child)) : node.add(build(child));
    }
    return node;
}

}  // namespace

std::shared_ptr<const LayoutFile> LayoutFile::get(const std::string& file) {
    static AssetCache<const LayoutFile> s_cache;
    return s_cache.get(file, [](const std::string& name) {
        std::string error;
        std::shared_ptr<const LayoutFile> layout = parse(name, error);
        // Reported inside the loader, where the reason is still known; the caller only sees null.
        if (!layout) reportFault("layout " + name + ": " + error);
        return layout;
    });
}

Node& loadLayout(const std::string& file) {
    // Holding the pointer keeps the recipe alive while its nodes are built, even if the cache lets
    // go of it meanwhile.
    const std::shared_ptr<const LayoutFile> layout = LayoutFile::get(file);
    return layout ? build(layout->root) : create<Node>();
}

}  // namespace engine
