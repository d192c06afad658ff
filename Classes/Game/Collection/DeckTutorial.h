// The step of the tutorial that teaches deck building. The hub, the deck editor, the detail page and the equip popup
// report here what the player does; outside that step nothing comes of it.
#pragma once

#include "Game/Collection/DeckStrip.h"

namespace deck_tutorial {

bool isRunning();

void hubOpened();
/// The editor has opened, or a deck has changed.
void decksShown(bool nobodyCanJoin);
void detailOpened();
void detailClosed();
/// `highlights` is the popup's own overlay.
void equipPopupOpened(Node& highlights);
void memberAdded();
void deckTurned(DeckStrip::Turn direction);

}  // namespace deck_tutorial
