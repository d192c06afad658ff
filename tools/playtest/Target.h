// How a scenario names a node, and the search for it among what is visible.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace playtest {

/// Every condition that is set must hold. Of several matches the topmost is meant, unless `index` picks one.
struct Target {
    Target() = default;
    Target(std::string tail) : path(std::move(tail)) {}
    Target(const char* tail) : path(tail) {}

    static Target withText(std::string text);
    std::string describe() const;

    std::string path;  ///< the tail of the node's path, in which nodes without a name do not count
    std::optional<std::string> text;
    std::optional<std::string> contains;  ///< a part of the text
    std::optional<std::string> picture;   ///< the tail of the picture's file name
    std::optional<int> tag;
    std::optional<int> index;              ///< from 1, in drawing order
    std::shared_ptr<const Target> within;  ///< an ancestor
    std::shared_ptr<const Target> has;     ///< a descendant
};

/// The visible nodes of the scene and the overlay, back to front.
std::vector<engine::Node*> visibleNodes();
/// Back to front.
std::vector<engine::Node*> findAll(const Target& target);

std::string pathOf(const engine::Node& node);
/// What a label or an edit box says.
std::optional<std::string> textOf(const engine::Node& node);
std::optional<std::string> pictureOf(const engine::Node& node);

/// The visible nodes, one a line, with their text, picture and place.
std::string describeTree();

}  // namespace playtest
