// Something to draw: a rectangle of a texture, found by the name of a file or of a frame in a sheet.
#pragma once

#include <memory>
#include <string>

#include "core/Geometry.h"

namespace engine {

class Json;
class Texture;

struct Picture {
    std::shared_ptr<Texture> texture;
    Rect rect;  ///< In points, from the top left of the texture.

    /// The frame of that name in a loaded sheet, else the whole file. Empty, after a fault, if there is neither.
    static Picture load(const std::string& name);
    /// Whether load() would find it.
    static bool exists(const std::string& name);
    /// The picture file `image` in the same folder as the asset `owner`, as sheets, fonts and packs name theirs.
    static Picture loadBeside(const std::string& owner, const std::string& image);
    static Picture whole(std::shared_ptr<Texture> texture);

    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Picture&) const = default;
    Size size() const { return rect.size(); }

    /// `area` counts from this picture's top left.
    Picture part(const Rect& area) const { return {texture, {rect.origin() + area.origin(), area.size()}}; }
    /// The part {"x", "y", "w", "h"}; empty unless those are numbers and it lies inside this picture.
    Picture checkedPart(const Json& area) const;
};

/// Makes the frames of a sheet known to Picture::load. False, after a fault, if it is missing or broken. The file:
///
///     {"image": "battle.png", "frames": {"icon.png": {"x": 0, "y": 0, "w": 64, "h": 64}}}
bool loadFrameSheet(const std::string& file);

}  // namespace engine
