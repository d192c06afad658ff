// The player's nine decks. They live on the device only.
#pragma once

#include <array>
#include <string>

struct UserDeckData {
    static constexpr int kDeckCount = 9;
    static constexpr int kSlotCount = 5;

    /// Each slot holds a character's object id, or the empty text.
    using Deck = std::array<std::string, kSlotCount>;
    std::array<Deck, kDeckCount> decks;

    void save() const;
    /// Reads back what `save` wrote, whether or not those characters are still owned.
    void load();
};
