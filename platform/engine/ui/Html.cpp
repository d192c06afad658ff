/*
 * Loads libxml2 at run time, has it build a tree from a page, and flattens that tree into a list
 * of blocks in reading order. parseHtml gets the parser from reader, then hands the root to
 * readBlocks, which walks down through containers and makes a block of each heading, list item,
 * table row or stretch of loose text. Blocks hold their own strings, so the tree is freed as soon
 * as the walk is over.
 */
#include "engine/ui/Html.h"

#include <dlfcn.h>
#include <libxml/HTMLparser.h>

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>

#include "core/Fault.h"

namespace engine {
namespace {

using Kind = HtmlBlock::Kind;

// The type is checked first, since other kinds of nodes have names too. Tags are given in lower
// case, as the HTML parser stores them.
bool isOneOf(const xmlNode& node, std::initializer_list<std::string_view> tags) {
    return node.type == XML_ELEMENT_NODE && std::ranges::count(tags, reinterpret_cast<const char*>(node.name)) > 0;
}

bool isHidden(const xmlNode& node) {
    return isOneOf(node, {"head", "script", "style"});
}

/// Runs of white space become one blank; only <br> breaks a line.
void appendText(const xmlNode& node, std::string& text) {
    if (node.type == XML_TEXT_NODE && node.content) {
        for (const char byte : std::string_view(reinterpret_cast<const char*>(node.content))) {
            // `text` is shared by the whole walk, so blanks also collapse across tags: "a <b>
            // c</b>" gives "a c". Leading white space is dropped, and a no-break space is kept, as
            // its bytes are not in this set.
            if (std::string_view(" \t\r\n").find(byte) == std::string_view::npos) {
                text += byte;
            } else if (!text.empty() && text.back() != ' ' && text.back() != '\n') {
                text += ' ';
            }
        }
    } else if (isOneOf(node, {"br"})) {
        text += '\n';
    } else if (node.type == XML_ELEMENT_NODE && !isHidden(node)) {
        for (const xmlNode* child = node.children; child; child = child->next) appendText(*child, text);
    }
}

std::string trimmed(std::string text) {
    // With nothing to keep, the search gives npos, and npos + 1 is 0, so the whole string is
    // erased.
    text.erase(text.find_last_not_of(" \n") + 1);
    return text;
}

std::string textOf(const xmlNode& node) {
    std::string text;
    appendText(node, text);
    return trimmed(text);
}

// One "td" is enough to make it an ordinary row, even when a "th" leads it. Empty cells are kept,
// so that the columns still line up.
HtmlBlock readRow(const xmlNode& row) {
    HtmlBlock block{Kind::HeaderRow};
    for (const xmlNode* cell = row.children; cell; cell = cell->next) {
        if (isOneOf(*cell, {"td"})) block.kind = Kind::Row;
        if (isOneOf(*cell, {"td", "th"})) block.cells.push_back(textOf(*cell));
    }
    return block;
}

// Text and inline tags gather in looseText until a block element or the end closes the paragraph.
// A div holding "Hello <b>you</b><p>Bye</p>" gives the paragraphs "Hello you" and "Bye".
void readBlocks(const xmlNode& container, std::vector<HtmlBlock>& blocks) {
    std::string looseText;
    // White space between two block tags trims to nothing and makes no paragraph.
    const auto endParagraph = [&] {
        const std::string text = trimmed(std::exchange(looseText, {}));
        if (!text.empty()) blocks.push_back({Kind::Paragraph, {text}});
    };

    int itemNumber = 0;
    for (const xmlNode* node = container.children; node; node = node->next) {
        // Comments pass here as well; appendText adds nothing for them, so they do not split a
        // paragraph.
        if (node->type != XML_ELEMENT_NODE || isOneOf(*node, {"a", "b", "br", "em", "i", "small", "span", "strong"})) {
            appendText(*node, looseText);
            continue;
        }
        endParagraph();
        if (isOneOf(*node, {"h1"})) {
            blocks.push_back({Kind::Title, {textOf(*node)}});
        } else if (isOneOf(*node, {"h2", "h3", "h4", "h5", "h6"})) {
            blocks.push_back({Kind::Heading, {textOf(*node)}});
        } else if (isOneOf(*node, {"li"})) {
            const std::string marker = isOneOf(container, {"ol"}) ? std::to_string(++itemNumber) + "." : "・";
            blocks.push_back({Kind::ListItem, {marker, textOf(*node)}});
        } else if (isOneOf(*node, {"tr"})) {
            if (HtmlBlock row = readRow(*node); !row.cells.empty()) blocks.push_back(std::move(row));
        } else if (!isHidden(*node)) {
            // Containers such as div, ul, table and tbody end up here, which is how their items
            // and rows are reached.
            readBlocks(*node, blocks);
        }
    }
    endParagraph();
}

constexpr const char* kReaderLibrary = "libxml2.so.2";

/// The parser, with the Unicode tables that it brings, is loaded when the first page is read: linked, it would cost
/// every start its share of the loader's time before the first frame.
struct Reader {
    decltype(&htmlReadMemory) read = nullptr;
    decltype(&xmlDocGetRootElement) root = nullptr;
    decltype(&xmlFreeDoc) free = nullptr;
};

const Reader* reader() {
    // Runs once, so a failure is reported once and remembered. The library is never closed,
    // because the pointers into it stay in use.
    static const Reader s_reader = [] {
        Reader reader;
        void* library = dlopen(kReaderLibrary, RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            reportFault(std::string("cannot load the HTML reader: ") + dlerror());
            return reader;
        }
        reader.read = reinterpret_cast<decltype(reader.read)>(dlsym(library, "htmlReadMemory"));
        reader.root = reinterpret_cast<decltype(reader.root)>(dlsym(library, "xmlDocGetRootElement"));
        reader.free = reinterpret_cast<decltype(reader.free)>(dlsym(library, "xmlFreeDoc"));
        if (!reader.read || !reader.root || !reader.free)
            reportFault(std::string(kReaderLibrary) + " lacks a function");
        return reader;
    }();
    return s_reader.read && s_reader.root && s_reader.free ? &s_reader : nullptr;
}

}  // namespace

// Gives nullopt when the library, the document or its root is lacking; a page without text gives
// an empty list instead.
std::optional<std::vector<HtmlBlock>> parseHtml(const std::string& html) {
    const Reader* parser = reader();
    if (!parser) return std::nullopt;
    constexpr int kOptions = HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING;
    const std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> document(
        parser->read(html.data(), static_cast<int>(html.size()), nullptr, "UTF-8", kOptions), parser->free);
    const xmlNode* root = document ? parser->root(document.get()) : nullptr;
    if (!root) return std::nullopt;

    std::vector<HtmlBlock> blocks;
    readBlocks(*root, blocks);
    return blocks;
}

}  // namespace engine
