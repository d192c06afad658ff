// A layout file once it has been read and checked. Only the layout code itself needs this.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// How to build one node and its children.
struct NodeRecipe {
    Node& (*make)() = nullptr;
    std::vector<std::function<void(Node&)>> settings;
    std::vector<NodeRecipe> children;
};

enum class Property { X, Y, Scale, ScaleX, ScaleY, Rotation, Opacity, Visible, Color, Picture };

/// One of `number`, `color` and `picture` counts, by the track's property. `curve` shapes the way into the key.
struct TrackKey {
    float frame = 0;
    float number = 0;
    Color color;
    std::string picture;
    Ease curve = Ease::Linear;
};

struct Track {
    std::string node;
    Property property = Property::X;
    /// Never empty, and in order of frame.
    std::vector<TrackKey> keys;
};

struct Animation {
    float frames = 0;
    std::vector<Track> tracks;
    /// In order of frame.
    std::vector<std::pair<float, std::string>> events;
};

struct LayoutFile {
    NodeRecipe root;
    std::map<std::string, Animation> animations;

    /// From the cache, if the files have not changed since. Null, after a fault, if it is missing or broken.
    static std::shared_ptr<const LayoutFile> get(const std::string& file);
};

}  // namespace engine
