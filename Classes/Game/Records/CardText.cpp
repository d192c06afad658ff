/*
 * Builds a card's text and fills its face from the master data. The effect text is joined from the
 * descriptions of the card's timing, targets and skills, and its parameters are put in at the end,
 * each through getCardParamTypeChange(). cardSetting() fills a whole face and leaves the
 * description to cardDescSetting(), which can also be used alone.
 */
#include "Game/Records/CardText.h"

#include "Game/Records/Descriptions.h"
#include "System/EngineNames.h"
#include "System/Format.h"
#include "System/MasterData.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Text.h"

namespace {

constexpr int kEffectsPerCard = 3;
constexpr int kMostParams = 6;
constexpr std::size_t kFullSizeNameLetters = 9;

// Indexed by the card's "kind", as are the colors below: kind 1 is "水" in blue. The last name has
// no color of its own and is drawn in black.
constexpr std::array kElementNames{"火", "水", "雷", "風", "無", "仮"};
constexpr std::array kSideNames{"自分", "相手"};
constexpr std::array kElementColors{Color{255, 79, 99}, Color{0, 160, 233}, Color{255, 159, 0}, Color{146, 215, 0},
                                    Color{0, 0, 0}};

Color elementColor(int kind) {
    return kind >= 0 && kind < std::ssize(kElementColors) ? kElementColors[kind] : engine::kBlack;
}

const std::string& descriptionOf(std::string_view table, int id) {
    return convertString(masterRow(table, id), "description");
}

// Shrinks a long name so that it takes about the width of nine letters: twelve letters in a label
// of size 24 are set at 24 * 9 / 12 = 18.
void showName(Text& label, const std::string& name) {
    // The tag remembers the layout's font size, or a face that is filled again would shrink again.
    if (label.tag() == engine::kNoTag) label.setTag(static_cast<int>(label.fontSize()));
    const auto fullSize = static_cast<float>(label.tag());

    label.setString(name);
    const std::size_t letters = label.letterCount();
    label.setFontSize(letters > kFullSizeNameLetters ? fullSize * kFullSizeNameLetters / letters : fullSize);
}

}  // namespace

std::string elementName(int kind) {
    return nameAt(kElementNames, kind);
}

// A "color" parameter of 1 reads "水" and a "target" of 1 reads "相手"; any other kind keeps its own
// text. A parameter that the card lacks gives an empty string.
std::string getCardParamTypeChange(int cardId, int index) {
    const auto param = descriptionParam(masterRow("behavior", cardId), index);
    if (!param) return {};
    if (param->kind == "color") return elementName(param->value);
    if (param->kind == "target") return nameAt(kSideNames, param->value);
    return param->text;
}

std::string getCardDescription(int cardId) {
    const Row& card = masterRow("behavior", cardId);
    if (card.empty()) return {};

    std::string text = descriptionOf("behavior_timing", convertInteger(card, "timing"));
    for (int i = 0; i < kEffectsPerCard; ++i) {
        const int skill = convertInteger(card, sret("skill_%d", i));
        // Joins a second or third effect to the text before it. An empty slot has skill 0 and gets
        // no joining word.
        if (i > 0 && skill != 0) text += " また、";
        text += descriptionOf("behavior_target", convertInteger(card, sret("target_%d", i)));
        text += descriptionOf("behavior_skill", skill);
    }
    // Filled only after joining, so the parameters are numbered across the whole text and not per
    // effect.
    return fillDescription(text, card, kMostParams,
                           [cardId](int index) { return getCardParamTypeChange(cardId, index); });
}

void cardSetting(Node& card, const std::string& size, int cardId) {
    const Row& row = masterRow("behavior", cardId);
    const int kind = convertInteger(row, "kind");
    card.at<Sprite>("bg").setTexture(sret("card_%03d_%s.png", kind, size));
    card.at<Sprite>("icon").setTexture(sret("%03d/pict_%03d_%s.png", cardId, cardId, size));

    auto& name = card.at<Text>("name");
    showName(name, convertString(row, "name"));
    name.setTextColor(elementColor(kind));

    auto& element = card.at<Text>("type");
    element.setString(elementName(kind));
    element.setTextColor(elementColor(kind));

    card.at<engine::Label>("cost").setString(sret("cost %d", convertInteger(row, "cost")));
    cardDescSetting(card.at<Text>("description"), cardId);
}

void cardDescSetting(Text& text, int cardId) {
    text.setString(getCardDescription(cardId));
}
