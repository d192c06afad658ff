// Reduces an HTML page to the blocks of text that the web view can show.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

struct HtmlBlock {
    enum class Kind { Title, Heading, Paragraph, ListItem, HeaderRow, Row };

    Kind kind = Kind::Paragraph;
    /// A table row's cells, a list item's marker and text, or just the text.
    std::vector<std::string> cells;

    bool operator==(const HtmlBlock&) const = default;
};

/// Reads UTF-8. Scripts, styles and anything that would have to be fetched are ignored.
std::optional<std::vector<HtmlBlock>> parseHtml(const std::string& html);

}  // namespace engine
