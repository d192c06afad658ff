/*
 * Fetches a page, has parseHtml cut it into blocks, and appends one line of panels with text for
 * each block to the list. Widths are fixed when a line is built, so the view needs its final size
 * by then. The scrolling is all ListView's.
 */
#include "engine/ui/WebView.h"

#include <algorithm>

#include "engine/text/Text.h"
#include "engine/ui/Html.h"
#include "engine/ui/Panel.h"

namespace engine {
namespace {

using Kind = HtmlBlock::Kind;

constexpr float kMargin = 14;
constexpr float kBodySize = 22;
constexpr float kMarkerWidth = 32;
constexpr Color kInk = Color::hex(0x2b2350);
constexpr Color kAccent = Color::hex(0x4636b3);
constexpr Color kTint = Color::hex(0xece6fb);

/// How the cells of one block are dressed.
struct Style {
    // The table rows in styleOf fill these fields by position, so their order matters.
    float fontSize = kBodySize;
    Color text = kInk;
    Color fill{0, 0, 0, 0};
    float padding = 0;
    float gapAfter = 12;
    HAlign align = HAlign::Left;
};

Style styleOf(Kind kind) {
    switch (kind) {
        case Kind::Title: return {.fontSize = 30, .text = kAccent, .padding = 6, .align = HAlign::Center};
        case Kind::Heading: return {.fontSize = 24, .text = kWhite, .fill = kAccent, .padding = 8};
        case Kind::ListItem: return {.gapAfter = 6};
        case Kind::HeaderRow: return {20, kWhite, Color::hex(0x6f5bea), 8, 2, HAlign::Center};
        case Kind::Row: return {20, kInk, kTint, 8, 2, HAlign::Center};
        case Kind::Paragraph: break;
    }
    return {};
}

/// The block's cells side by side, all as tall as the tallest.
Node& buildBlock(const HtmlBlock& block, bool endsGroup, float width) {
    const Style style = styleOf(block.kind);
    auto& line = create<Widget>();
    std::vector<std::pair<Panel*, Text*>> cells;
    float left = kMargin;
    float height = 0;
    for (const std::string& content : block.cells) {
        float cellWidth = (width - 2 * kMargin) / static_cast<float>(block.cells.size());
        // At a width of 400, the marker takes 32 from x = 14 and the text 400 - 14 - 46 = 340 from
        // x = 46. Three table cells would get (400 - 28) / 3 = 124 each.
        if (block.kind == Kind::ListItem) cellWidth = cells.empty() ? kMarkerWidth : width - kMargin - left;

        // Two points less than its share leave a thin gap between cells. The height is set below,
        // once the tallest text is known.
        auto& panel = line.add(create<Panel>(Size(cellWidth - 2, 0), style.fill));
        panel.setX(left);
        left += cellWidth;

        auto& text = panel.add(create<Text>());
        text.setFontSize(style.fontSize);
        text.setTextColor(style.text);
        text.setAnchor({});
        text.setAlignment(style.align);
        text.setBox({panel.size().width - 2 * style.padding, 0});
        text.setString(content);
        height = std::max(height, text.size().height + 2 * style.padding);
        cells.emplace_back(&panel, &text);
    }

    const float gap = endsGroup ? 16 : style.gapAfter;
    for (const auto& [panel, text] : cells) {
        panel->setSize({panel->size().width, height});
        // Y points up, so the gap lies beneath the cells and belongs to the line's own height.
        panel->setY(gap);
        // Texts shorter than the tallest stay at the top of their cell.
        text->setPosition({style.padding, height - style.padding - text->size().height});
    }
    line.setSize({width, height + gap});
    return line;
}

}  // namespace

void WebView::load(const std::string& url) {
    m_url = url;
    // An answer to an earlier load must not replace this page.
    m_http.cancelAll();
    m_http.get(url, [this](const HttpResponse& response) {
        // Keeps the view alive if the callback removes it.
        const Ref<WebView> self = *this;
        // The callback is copied before it runs, so it may set a new one; an empty one is skipped.
        if (const Callback done = response.ok() && showHtml(response.body) ? m_onLoaded : m_onFailed) done();
    });
}

bool WebView::showHtml(const std::string& html) {
    // Cleared before parsing, so a failure leaves the view empty rather than showing the old page.
    removeAllItems();
    // No spacing, because each line brings its own gap.
    setSpacing(0, kMargin);
    const std::optional<std::vector<HtmlBlock>> blocks = parseHtml(html);
    if (!blocks) return false;
    for (auto block = blocks->begin(); block != blocks->end(); ++block) {
        const bool grouped = block->kind == Kind::Row || block->kind == Kind::ListItem;
        // Of two rows followed by a paragraph, the first gets the small gap of 2 and the second
        // the closing 16. The test for the end must come before block[1] is read.
        const bool endsGroup = grouped && (block + 1 == blocks->end() || block[1].kind != block->kind);
        append(buildBlock(*block, endsGroup, size().width));
    }
    return true;
}

}  // namespace engine
