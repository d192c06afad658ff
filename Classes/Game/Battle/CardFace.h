// The printed side of a card, wherever one is shown on its own. Sizes are "m", "mm", "l" and "ll".
#pragma once

#include <string>

#include "System/EngineNames.h"

namespace anim {
class Player;
}

/// Gives `holder` the child "card_head/card_main" in place of any earlier one: that card's face, with its bottom left
/// corner on the holder's origin. Returns the face.
Node& setCardFace(Node& holder, const std::string& size, int cardId);
/// Sweeps a glint over the holder's face, if it has one.
void flashCardFace(const Node& holder, const std::string& size);

/// The same for every face part that the player's motion has for that slot.
void setCardFaces(const anim::Player& player, int slot, int cardId);
void flashCardFaces(const anim::Player& player, int slot);
/// Calls `visit` with each of those parts and its size.
void forEachFacePart(const anim::Player& player, int slot,
                     const std::function<void(Node& part, const std::string& size)>& visit);
