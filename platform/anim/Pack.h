// An animation pack as it is held in memory. The file is JSON, written by content/lib/motion.lua:
//
//     { "base": "other.ssbp", "size": [w, h],
//       "pictures": { name: { "image": file, "rect": [x, y, w, h], "pivot": [x, y], "scale": points per pixel } },
//       "motions": { name: { "frames": n, "fps": 30, "events": [{ "frame": f, "text": t, "integer": i }],
//                            "parts": [{ "name": n, "parent": index, "additive": b, "particle": b, tracks... }] } } }
//
// A track is one value, or a list of [frame, value, easing]. A pack also has the motions and pictures of its base,
// and its own pictures win: that is how every character wears the same motions.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "anim/Player.h"
#include "anim/Track.h"
#include "core/Geometry.h"

namespace anim {

struct PackPicture {
    std::string packFile;
    std::string image;
    /// From the top left of a sheet that lies beside the pack. Without it, `image` is any picture of the game, whole.
    std::optional<engine::Rect> rect;
    engine::Vec2 pivot = engine::kCenter;
    float scale = 1;
};

struct Part {
    std::string name;
    /// The index of an earlier part.
    std::optional<std::size_t> parent;
    bool additive = false;
    bool particle = false;

    Track x, y, rotation, z;
    Track scaleX{1}, scaleY{1}, opacity{1}, visible{1};
    Track red{255}, green{255}, blue{255};
    /// Its values are indexes into `pictures`, in which "" stands for none.
    Track picture;
    std::vector<std::string> pictures;
};

struct UserDataKey {
    float frame = 0;
    UserData data;
};

struct Motion {
    int frames = 1;
    float fps = 30;
    std::vector<Part> parts;
    /// By frame.
    std::vector<UserDataKey> keys;
};

struct Pack {
    std::string file;
    std::shared_ptr<const Pack> base;
    engine::Size size;
    std::map<std::string, PackPicture, std::less<>> pictures;
    std::map<std::string, Motion, std::less<>> motions;

    /// Both look in the base too, and give null for an unknown name.
    const PackPicture* findPicture(std::string_view name) const;
    const Motion* findMotion(std::string_view name) const;
};

/// Gives the pack of a file, or null.
using BaseLoader = std::function<std::shared_ptr<const Pack>(const std::string& file)>;

/// Null for a malformed pack, with the place and the reason in `error`.
std::shared_ptr<const Pack> parsePack(const std::string& file, std::string_view text, const BaseLoader& loadBase,
                                      std::string& error);

}  // namespace anim
