// The chances of one draw type. The device draws, and tells the server what it drew.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "System/MasterRow.h"

class GachaOdds {
public:
    /// From a row of "gacha_type". Empty, after a fault, if the row could draw something that is not there.
    static std::optional<GachaOdds> of(const Row& type);

    /// A master character id. Every draw is independent of the others.
    int draw() const;

private:
    static constexpr int kRarities = 7;

    /// What is wrong with the row, or null.
    const char* read(const Row& type);

    std::array<std::vector<int>, kRarities> m_charasByRarity;
    std::vector<int> m_specials;
    /// One for each rarity, then one for each special character.
    std::vector<float> m_weights;
};
