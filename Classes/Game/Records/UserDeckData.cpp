/*
 * Keeps the decks in the local store, one string per slot, so that load reads exactly the keys
 * that save writes.
 */
#include "Game/Records/UserDeckData.h"

#include "System/Format.h"
#include "System/UserDefaultCache.h"

namespace {

// Deck 2, slot 4 is stored as "deck_2_4"; another format would orphan the decks already saved.
std::string slotKey(int deck, int slot) {
    return sret("deck_%d_%d", deck, slot);
}

}  // namespace

void UserDeckData::save() const {
    for (int deck = 0; deck < kDeckCount; ++deck) {
        for (int slot = 0; slot < kSlotCount; ++slot)
            localStore().setStringForKey(slotKey(deck, slot), decks[deck][slot]);
    }
}

void UserDeckData::load() {
    for (int deck = 0; deck < kDeckCount; ++deck) {
        for (int slot = 0; slot < kSlotCount; ++slot)
            decks[deck][slot] = localStore().getStringForKey(slotKey(deck, slot));
    }
}
