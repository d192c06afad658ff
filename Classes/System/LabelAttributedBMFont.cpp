/*
 * Types dialogue out page by page and colours its keywords. Once pages are set, start() schedules
 * update(), which lengthens the shown text until dispAllCharacters() completes it and ends the
 * updates. Taps reach onTouchEnded(), which completes a page or turns to the next. The colours are
 * worked out for the whole page when it begins or the keywords change, and updateColor() applies
 * them to whatever part is showing.
 */
#include "System/LabelAttributedBMFont.h"

#include <algorithm>

#include "System/Format.h"
#include "System/Log.h"
#include "core/Utf8.h"
#include "engine/scene/Director.h"

namespace {

/// Covers the screen wherever the label stands.
constexpr Size kTouchArea{100000, 100000};

}  // namespace

// The label comes back empty; typing begins only when the caller calls start().
LabelAttributedBMFont* LabelAttributedBMFont::createWithBMFont(const std::string& font, Pages pages,
                                                               engine::HAlign alignment, int maxLineWidth,
                                                               Vec2 imageOffset) {
    auto& label = create<LabelAttributedBMFont>();
    if (!label.setFont(font)) return nullptr;
    label.setImageOffset(imageOffset);
    label.setAlignment(alignment);
    label.setBox({maxLineWidth, 0});
    label.initWithPages(std::move(pages));
    return &label;
}

LabelAttributedBMFont* LabelAttributedBMFont::createWithBMFont(const std::string& font, const std::string& text,
                                                               engine::HAlign alignment, int maxLineWidth,
                                                               Vec2 imageOffset) {
    return createWithBMFont(font, Pages{text}, alignment, maxLineWidth, imageOffset);
}

LabelAttributedBMFont::~LabelAttributedBMFont() {
    debugPrint("LabelAttributedBMFont ~LabelAttributedBMFont()");
}

// Speed and cycle return to their usual values here, so set custom ones afterwards. setPages()
// leaves them alone.
void LabelAttributedBMFont::initWithPages(Pages pages) {
    m_speed = kUsualSpeed;
    m_cycle = kUsualCycle;
    setPages(std::move(pages));

    // A repeated call replaces the touch area, so that one tap is not handled twice.
    removeChild("touch");
    auto& touchArea = add(create<Widget>(), "touch");
    touchArea.setAnchor(kCenter);
    touchArea.setSize(kTouchArea);
    touchArea.onTouch([this](Widget&, const Touch& touch) {
        if (touch.phase == TouchPhase::Ended) onTouchEnded();
    });
}

void LabelAttributedBMFont::setPages(Pages pages) {
    m_pages = std::move(pages);
    m_page = 0;
    setString("", true);
}

void LabelAttributedBMFont::setString(const std::string& text, bool newPage) {
    BitmapText::setString(text);
    if (newPage) {
        m_allDisplayed = false;
        // Searches the whole page, not the text shown so far, so a half-typed keyword already has
        // its colour: with "gold" as keyword, "go" is coloured.
        searchKeywordsIndex(currentPage());
    }
    updateColor();
}

void LabelAttributedBMFont::start() {
    // Must be cleared first, or dispAllCharacters() would return at once.
    m_allDisplayed = false;
    if (m_speed == 0) {
        dispAllCharacters();
    } else {
        scheduleUpdate();
    }
}

void LabelAttributedBMFont::dispAllCharacters() {
    if (m_allDisplayed) return;
    m_allDisplayed = true;
    unscheduleUpdate();
    setString(currentPage(), false);
}

void LabelAttributedBMFont::update(float /*seconds*/) {
    const std::string page = currentPage();
    if (m_speed == 0 || letterCount() >= engine::utf8::length(page)) {
        dispAllCharacters();
    } else if (engine::Director::instance().frameCount() % std::max(m_cycle, 1u) == 0) {
        // At the usual speed 1 and cycle 5 this adds one letter every fifth frame. The max() above
        // keeps a cycle of 0 from dividing by zero.
        setString(engine::utf8::prefix(page, letterCount() + m_speed), false);
    }
}

void LabelAttributedBMFont::onTouchEnded() {
    if (m_page >= m_pages.size()) {
        debugPrint("LabelAttributedBMFont : fin");
    } else if (!m_allDisplayed) {
        dispAllCharacters();
    } else if (++m_page == m_pages.size()) {
        debugPrint("LabelAttributedBMFont : callback");
        // m_page is now past the last page, so further taps do nothing until new pages are set.
        if (m_onEnd) m_onEnd(*this);
    } else {
        setString("", true);
        // Runs before start(), so a speed chosen in the callback already applies to the new page.
        // The page number counts from 0.
        if (m_onPageChanged) m_onPageChanged(static_cast<int>(m_page));
        start();
    }
}

void LabelAttributedBMFont::addKeyWord(const std::string& keyword, Color color) {
    if (keyword == "\n") {
        debugPrint("LabelAttributedBMFont addKeyWord() keyword is newline character!!!");
        return;
    }
    m_keywords.push_back({keyword, color});
    refreshKeywords();
}

// A keyword added twice is stored twice, and this removes only the earlier entry.
void LabelAttributedBMFont::removeKeyWord(const std::string& keyword) {
    const auto found = std::ranges::find(m_keywords, keyword, &Keyword::text);
    if (found == m_keywords.end()) {
        debugPrint(sret("LabelAttributedBMFont not found keyword:%s", keyword));
        return;
    }
    m_keywords.erase(found);
    refreshKeywords();
}

void LabelAttributedBMFont::refreshKeywords() {
    searchKeywordsIndex(currentPage());
    updateColor();
}

void LabelAttributedBMFont::searchKeywordsIndex(const std::string& text) {
    std::u32string page = engine::utf8::decode(text);
    // Without line breaks, a keyword that runs over two lines is still found.
    std::erase(page, U'\n');
    // Past the last page the current page is empty; returning here keeps the colours of the text
    // still on screen.
    if (page.empty()) return;

    m_letterColors.assign(page.size(), std::nullopt);
    for (const Keyword& keyword : m_keywords) {
        const std::u32string word = engine::utf8::decode(keyword.text);
        if (word.empty()) continue;
        // Resumes after each match, so matches never overlap: "aa" in "aaa" colours the first two
        // letters.
        for (auto at = page.find(word); at != std::u32string::npos; at = page.find(word, at + word.size())) {
            std::fill_n(m_letterColors.begin() + at, word.size(), keyword.color);
        }
    }
}

// Letters count line breaks but colours do not, so the two advance separately. In "a\nb", letter 2
// takes colour 1.
void LabelAttributedBMFont::updateColor() {
    clearLetterStyles();
    auto color = m_letterColors.begin();
    for (std::size_t i = 0; i < letterCount() && color != m_letterColors.end(); ++i) {
        if (letters()[i] == U'\n') continue;
        if (*color) setLetterColor(i, **color);
        ++color;
    }
}
