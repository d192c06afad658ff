// A bitmap-font label for paged dialogue: it types each page out and colours keywords. A tap anywhere completes the
// page, and the next tap turns it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "System/EngineNames.h"
#include "engine/text/BitmapText.h"

class LabelAttributedBMFont : public BitmapText {
public:
    using Pages = std::vector<std::string>;

    /// Null when the font cannot be set.
    static LabelAttributedBMFont* createWithBMFont(const std::string& font, Pages pages, engine::HAlign alignment,
                                                   int maxLineWidth, Vec2 imageOffset);
    static LabelAttributedBMFont* createWithBMFont(const std::string& font, const std::string& text,
                                                   engine::HAlign alignment, int maxLineWidth, Vec2 imageOffset);
    ~LabelAttributedBMFont() override;

    void initWithPages(Pages pages);
    void setPages(Pages pages);
    void setString(const std::string& text, bool newPage);

    void start();
    void dispAllCharacters();
    void update(float seconds) override;
    void onTouchEnded();

    /// Where keywords overlap, the later one's colour wins.
    void addKeyWord(const std::string& keyword, Color color);
    void removeKeyWord(const std::string& keyword);
    /// Works out which letters of `text` the keywords colour.
    void searchKeywordsIndex(const std::string& text);
    void initKeyWordsVisualInfo() { m_letterColors.clear(); }

    /// Called by the tap that follows the last page.
    void setCallback(std::function<void(LabelAttributedBMFont&)> callback) { m_onEnd = std::move(callback); }
    void setCallbackChangedPage(std::function<void(int page)> callback) { m_onPageChanged = std::move(callback); }

    /// Letters per step; with 0 a page appears at once.
    unsigned getDispSpeed() const { return m_speed; }
    void setDispSpeed(unsigned speed) { m_speed = speed; }
    /// Frames per step.
    unsigned getDispCycle() const { return m_cycle; }
    void setDispCycle(unsigned cycle) { m_cycle = cycle; }
    bool getIsAllCharDisplayed() const { return m_allDisplayed; }
    void setIsAllCharDisplayed(bool displayed) { m_allDisplayed = displayed; }

private:
    static constexpr unsigned kUsualSpeed = 1;
    static constexpr unsigned kUsualCycle = 5;

    struct Keyword {
        std::string text;
        Color color;
    };

    std::string currentPage() const { return m_page < m_pages.size() ? m_pages[m_page] : ""; }
    void refreshKeywords();
    void updateColor();

    Pages m_pages;
    std::size_t m_page = 0;
    unsigned m_speed = kUsualSpeed;
    unsigned m_cycle = kUsualCycle;
    bool m_allDisplayed = false;
    std::vector<Keyword> m_keywords;
    /// By letter, not counting line breaks.
    std::vector<std::optional<Color>> m_letterColors;
    std::function<void(LabelAttributedBMFont&)> m_onEnd;
    std::function<void(int)> m_onPageChanged;
};
