/*
 * Turns the JSON text of an animation pack into a `Pack` and looks up its pictures and motions.
 * `parsePack` parses the text, gets the base through the caller's loader and lets `PackReader`
 * fill in the rest. The reader carries on after a mistake with substitute values, and `parsePack`
 * then discards a pack that drew a complaint. Lookups try the pack itself first and then its chain
 * of bases.
 */
#include "anim/Pack.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/Json.h"

namespace anim {
namespace {

using engine::Json;

/// Far beyond any real pack, and small enough that no sum or conversion overflows.
constexpr double kLargestNumber = 1e6;
constexpr float kFastestFps = 240;
// Parts without a parent are at depth 0, so a chain can be 64 parts long.
constexpr int kDeepestPart = 64;

// Ties a JSON name to a track of `Part`. Where `steps` is set, the keys get step easing, and an
// easing given in the JSON is ignored.
struct NumberTrack {
    const char* name;
    Track Part::*track;
    bool steps = false;
};

constexpr NumberTrack kNumberTracks[] = {
    {"x", &Part::x},
    {"y", &Part::y},
    {"rotation", &Part::rotation},
    {"scale_x", &Part::scaleX},
    {"scale_y", &Part::scaleY},
    {"opacity", &Part::opacity},
    {"red", &Part::red},
    {"green", &Part::green},
    {"blue", &Part::blue},
    {"z", &Part::z, true},
    {"visible", &Part::visible, true},
};

/// Reads on past a mistake and keeps only the first, so that each step reads as if nothing could be wrong.
class PackReader {
public:
    // The pack must already have its file name and base, since pictures copy the one and name
    // checks search the other.
    explicit PackReader(Pack& pack) : m_pack(pack) {}

    const std::string& error() const { return m_error; }

    void read(const Json& root) {
        m_place = "the pack";
        require(root.isObject() && (root.has("motions") || root.has("base")), "has neither motions nor a base");
        if (const Json size = root["size"]) m_pack.size = {number(size[0], "size"), number(size[1], "size")};
        for (const auto& [name, json] : members(root, "pictures")) {
            m_place = fmt::format("picture \"{}\"", name);
            m_pack.pictures[name] = picture(json);
        }
        // Motions come after the pictures, because the picture names in their parts are checked
        // against what the pack holds by then.
        for (const auto& [name, json] : members(root, "motions")) {
            m_place = fmt::format("motion \"{}\"", name);
            m_pack.motions[name] = motion(json);
        }
    }

private:
    // Hands `holds` back so that a caller can branch on it. A message reads: picture "hat":
    // "image" needs a text.
    bool require(bool holds, std::string_view complaint, std::string_view subject = {}) {
        if (!holds && m_error.empty()) {
            m_error = subject.empty() ? fmt::format("{}: {}", m_place, complaint)
                                      : fmt::format("{}: \"{}\" {}", m_place, subject, complaint);
        }
        return holds;
    }

    // Gives 0 for anything unusable. The range is checked on the double, before it narrows, and
    // NaN fails the comparison too.
    float number(const Json& json, std::string_view name) {
        const bool usable = json.isNumber() && std::abs(json.asDouble()) <= kLargestNumber;
        return require(usable, "needs a number", name) ? json.asFloat() : 0;
    }

    std::string text(const Json& json, std::string_view name) {
        require(json.isString(), "needs a text", name);
        return json.asString();
    }

    // A missing member is no mistake, only one of the wrong kind; `elements` keeps the same rule
    // for lists.
    std::vector<std::pair<std::string, Json>> members(const Json& owner, std::string_view name) {
        require(!owner.has(name) || owner[name].isObject(), "is not an object", name);
        return owner[name].members();
    }

    std::vector<Json> elements(const Json& owner, std::string_view name) {
        require(!owner.has(name) || owner[name].isArray(), "is not a list", name);
        return owner[name].elements();
    }

    PackPicture picture(const Json& json) {
        PackPicture picture{m_pack.file, text(json["image"], "image")};
        if (const Json rect = json["rect"]) {
            picture.rect = {number(rect[0], "rect"), number(rect[1], "rect"), number(rect[2], "rect"),
                            number(rect[3], "rect")};
        }
        if (const Json pivot = json["pivot"]) picture.pivot = {number(pivot[0], "pivot"), number(pivot[1], "pivot")};
        if (const Json scale = json["scale"]) picture.scale = number(scale, "scale");
        return picture;
    }

    Motion motion(const Json& json) {
        Motion motion{json["frames"].asInt()};
        require(motion.frames > 0, "needs a whole number above 0", "frames");
        if (const Json fps = json["fps"]) motion.fps = number(fps, "fps");
        require(motion.fps > 0 && motion.fps <= kFastestFps, "is out of range", "fps");

        float earliest = 0;
        for (const Json& event : elements(json, "events")) {
            const float frame = number(event["frame"], "frame");
            // Frames may repeat but not go back, and the end counts: with 10 frames, events at 4,
            // 4 and 10 pass, while 4 and then 3 fails.
            require(frame >= earliest && frame <= motion.frames, "are out of order or outside the motion", "events");
            motion.keys.push_back({frame, {text(event["text"], "text"), event["integer"].asInt()}});
            earliest = frame;
        }

        // Saved because each part rewrites `m_place`; building on that would string the part names
        // together.
        const std::string place = m_place;
        std::vector<int> depths;
        for (const Json& entry : elements(json, "parts")) {
            m_place = fmt::format("{}, part \"{}\"", place, entry["name"].asString());
            const Part& added = motion.parts.emplace_back(part(entry, depths.size()));
            // A parent comes earlier in the list, so its depth is known: a root, its child and a
            // grandchild get 0, 1 and 2.
            depths.push_back(added.parent ? depths[*added.parent] + 1 : 0);
            require(depths.back() < kDeepestPart, "is nested too deeply");
        }
        return motion;
    }

    Part part(const Json& json, std::size_t index) {
        Part part{text(json["name"], "name")};
        if (const Json parent = json["parent"]) {
            // A negative index turns huge in the cast and fails the test below. Insisting on an
            // earlier part rules out cycles, and a failure leaves `parent` empty, so `motion`
            // never looks up a depth that is not there.
            const auto earlier = static_cast<std::size_t>(parent.asInt(-1));
            if (require(earlier < index, "is not an earlier part", "parent")) part.parent = earlier;
        }
        part.additive = json["additive"].asBool();
        part.particle = json["particle"].asBool();
        for (const NumberTrack& each : kNumberTracks) {
            readTrack(json, each.name, each.steps, part.*each.track,
                      [&](const Json& value) { return number(value, each.name); });
        }
        // The track holds indices into `part.pictures`, with a new entry for each value: the keys
        // "a", "b", "a" give 0, 1 and 2. A blend of two indices would mean nothing, hence the
        // steps. An empty name passes without a lookup.
        readTrack(json, "picture", true, part.picture, [&](const Json& value) {
            const std::string& name = part.pictures.emplace_back(text(value, "picture"));
            require(name.empty() || m_pack.findPicture(name), "is no picture of the pack", name);
            return static_cast<float>(part.pictures.size() - 1);
        });
        return part;
    }

    // A lone value becomes the constant, and a list becomes keys of frame, value and easing.
    // Without `steps`, [5, 0.5] is a linear key at frame 5.
    void readTrack(const Json& part, std::string_view name, bool steps, Track& track, const auto& readValue) {
        const Json json = part[name];
        if (json && !json.isArray()) track.constant = readValue(json);
        for (const Json& key : json.elements()) {
            const float frame = number(key[0], name);
            require(track.keys.empty() || frame >= track.keys.back().frame, "has keys out of order", name);
            const std::optional<Easing> easing = steps ? Easing::Step : easingNamed(key[2].asString("linear"));
            require(easing.has_value(), "has an unknown easing", name);
            // The linear fallback only lets the reading go on; an unknown easing has already drawn
            // its complaint.
            track.keys.push_back({frame, readValue(key[1]), easing.value_or(Easing::Linear)});
        }
    }

    Pack& m_pack;
    std::string m_place;
    std::string m_error;
};

}  // namespace

// A pack's own picture hides one of the same name in its base. The pointer leads into a pack's
// map, so it must not outlive that pack.
const PackPicture* Pack::findPicture(std::string_view name) const {
    if (const auto own = pictures.find(name); own != pictures.end()) return &own->second;
    return base ? base->findPicture(name) : nullptr;
}

const Motion* Pack::findMotion(std::string_view name) const {
    if (const auto own = motions.find(name); own != motions.end()) return &own->second;
    return base ? base->findMotion(name) : nullptr;
}

std::shared_ptr<const Pack> parsePack(const std::string& file, std::string_view text, const BaseLoader& loadBase,
                                      std::string& error) {
    const Json root = Json::parse(text, &error);
    if (!root) return nullptr;

    auto pack = std::make_shared<Pack>();
    pack->file = file;
    if (const Json base = root["base"]) {
        pack->base = loadBase(base.asString());
        if (!pack->base) {
            error = fmt::format("its base {} cannot be used", base.dump());
            return nullptr;
        }
    }
    PackReader reader(*pack);
    reader.read(root);
    // Also clears `error` on success. A single complaint costs the whole pack.
    error = reader.error();
    return error.empty() ? pack : nullptr;
}

}  // namespace anim
