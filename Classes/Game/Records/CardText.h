// What a card says and how its face looks, from its row of "behavior".
#pragma once

#include <string>

namespace engine {
class Node;
class Text;
}  // namespace engine

/// "火", "水" and so on; empty for a kind that is no element.
std::string elementName(int kind);

/// One parameter of the card as the player reads it.
std::string getCardParamTypeChange(int cardId, int index);
/// The card's effect text.
std::string getCardDescription(int cardId);

/// Fills the children "bg", "icon", "name", "type", "cost" and "description" of a card layout.
/// The size is "mm" in lists and "ll" for the enlarged card.
void cardSetting(engine::Node& card, const std::string& size, int cardId);
void cardDescSetting(engine::Text& text, int cardId);
