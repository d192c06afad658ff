/*
 * Finds nodes in the Director's current scene by the conditions of a Target, and describes nodes
 * as text. A search walks the visible tree, keeps the nodes that meet the target's own conditions,
 * then narrows them by their relation to other targets and finally by index. The results are bare
 * pointers into the scene, so they hold only as long as the scene keeps those nodes.
 */
#include "tools/playtest/Target.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/EditBox.h"

namespace playtest {
namespace {

using namespace engine;

// Visits children with a negative z-order first, then the node, then the other children. The first
// loop stops at the first child that is not negative, so it relies on children being sorted by
// z-order. With children at -1, 0 and 2 the order is -1, the node, 0, 2. A hidden node takes its
// whole subtree with it.
template <class Visit>
void visitVisible(Node& node, const Visit& visit) {
    if (!node.isVisible()) return;
    auto child = node.children().begin();
    const auto end = node.children().end();
    for (; child != end && (*child)->zOrder() < 0; ++child) visitVisible(**child, visit);
    visit(node);
    for (; child != end; ++child) visitVisible(**child, visit);
}

/// Takes whole steps off the end of `path`; false if it does not end in them.
bool stripTail(std::string_view& path, std::string_view tail) {
    if (!path.ends_with(tail)) return false;
    path.remove_suffix(tail.size());
    if (path.empty()) return true;
    // The cut must fall on a step boundary. Taking "play" off "menu/play" leaves "menu"; taking it
    // off "display" fails because an "s" precedes it. After a failure `path` may already be
    // shortened, so callers must not go on using it.
    const bool atStep = path.back() == '/';
    path.remove_suffix(1);
    return atStep;
}

// Matches from the node upwards, one name at a time. Unnamed ancestors are skipped but named ones
// are not: "menu/play" finds play in an unnamed box in menu, but not if that box has a name.
bool hasPathTail(const Node& node, std::string_view tail) {
    if (node.name().empty()) return false;
    for (const Node* step = &node; step && !tail.empty(); step = step->parent()) {
        if (!step->name().empty() && !stripTail(tail, step->name())) return false;
    }
    return tail.empty();
}

bool meetsOwnConditions(const Node& node, const Target& target) {
    if (!target.path.empty() && !hasPathTail(node, target.path)) return false;
    if (target.tag && node.tag() != *target.tag) return false;
    // A node that carries no text differs from any wanted text, even an empty one.
    if (target.text && textOf(node) != target.text) return false;
    if (target.contains && textOf(node).value_or("").find(*target.contains) == std::string::npos) return false;
    if (!target.picture) return true;
    const std::string picture = pictureOf(node).value_or("");
    std::string_view rest = picture;
    // The picture may be given by its last steps: "coin.png" meets "ui/coin.png", but "oin.png"
    // does not.
    return stripTail(rest, *target.picture);
}

void describeNode(const Node& node, int depth, std::string& out) {
    if (!node.isVisible()) return;
    const auto* widget = dynamic_cast<const Widget*>(&node);
    const bool touchable = widget && widget->isTouchEnabled();
    std::string shows = node.describe();
    // Keeps each node on a single line.
    std::ranges::replace(shows, '\n', ' ');
    const bool worthALine = !node.name().empty() || !shows.empty() || touchable;
    if (worthALine) {
        const Rect box = node.worldBounds();
        out += fmt::format("{:{}}{}", "", depth * 2, node.name().empty() ? "-" : node.name());
        if (!shows.empty()) out += " " + shows;
        if (!box.isEmpty()) out += fmt::format(" ({:.0f},{:.0f} {:.0f}x{:.0f})", box.x, box.y, box.width, box.height);
        out += node.isCulled() ? " scrolled away\n" : touchable ? " touch\n" : "\n";
    }
    // A culled node gets its own line, but its children are left out.
    if (node.isCulled()) return;
    // Children are indented only below a node that got a line, so plain unnamed containers add no
    // depth.
    for (const Ref<Node>& child : node.children()) describeNode(*child, depth + (worthALine ? 1 : 0), out);
}

}  // namespace

Target Target::withText(std::string text) {
    Target target;
    target.text = std::move(text);
    return target;
}

std::string Target::describe() const {
    std::vector<std::string> parts;
    if (!path.empty()) parts.push_back(fmt::format("\"{}\"", path));
    if (text) parts.push_back(fmt::format("text \"{}\"", *text));
    if (contains) parts.push_back(fmt::format("text containing \"{}\"", *contains));
    if (picture) parts.push_back(fmt::format("picture \"{}\"", *picture));
    if (tag) parts.push_back(fmt::format("tag {}", *tag));
    if (has) parts.push_back(fmt::format("holding ({})", has->describe()));
    if (within) parts.push_back(fmt::format("within ({})", within->describe()));
    if (index) parts.push_back(fmt::format("number {}", *index));
    return fmt::format("{}", fmt::join(parts, ", "));
}

std::vector<Node*> visibleNodes() {
    std::vector<Node*> nodes;
    visitVisible(Director::instance().root(), [&](Node& node) { nodes.push_back(&node); });
    return nodes;
}

std::vector<Node*> findAll(const Target& target) {
    std::vector<Node*> matches;
    visitVisible(Director::instance().root(), [&](Node& node) {
        if (meetsOwnConditions(node, target)) matches.push_back(&node);
    });
    const auto keepRelated = [&](const Target& other, auto related) {
        // The other target is resolved in full, including its own index, so within = {path =
        // "row", index = 2} accepts only nodes in the second row. A match stays if at least one of
        // these nodes is related to it; it never counts as its own relative.
        const std::vector<Node*> others = findAll(other);
        std::erase_if(matches, [&](Node* match) {
            return std::ranges::none_of(others, [&](Node* each) { return each != match && related(*match, *each); });
        });
    };
    if (target.within) keepRelated(*target.within, [](Node& match, Node& outer) { return outer.contains(match); });
    if (target.has) keepRelated(*target.has, [](Node& match, Node& inner) { return match.contains(inner); });

    if (!target.index) return matches;
    // The index counts from 1 among what is left after the other conditions. Of three matches, 3
    // is the last, while 0 or 4 finds nothing.
    if (*target.index < 1 || *target.index > std::ssize(matches)) return {};
    return {matches[*target.index - 1]};
}

// Leaves out unnamed ancestors, as hasPathTail() does, so the path of a named node works as a
// target's path, though other nodes may share it.
std::string pathOf(const Node& node) {
    std::string path = node.name().empty() ? "(unnamed)" : node.name();
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (!above->name().empty()) path = above->name() + "/" + path;
    }
    return path;
}

std::optional<std::string> textOf(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) return label->string();
    if (const auto* box = dynamic_cast<const EditBox*>(&node)) return box->text();
    return std::nullopt;
}

std::optional<std::string> pictureOf(const Node& node) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) return sprite->textureName();
    return std::nullopt;
}

std::string describeTree() {
    std::string tree;
    describeNode(Director::instance().root(), 0, tree);
    return tree;
}

}  // namespace playtest
