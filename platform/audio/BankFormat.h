// The layout of a ".ckb" file, shared by the bake and the engine: a `BankHeader`, one `BankEntry` per effect number,
// then the effects as 16-bit mono samples. Everything is little-endian.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace audio {

static_assert(std::endian::native == std::endian::little, "banks are read and written without byte swapping");

constexpr std::array<char, 4> kBankMagic = {'S', 'C', 'B', '1'};

struct BankHeader {
    std::array<char, 4> magic = kBankMagic;
    std::uint32_t sampleRate = 0;
    std::uint32_t count = 0;
};

struct BankEntry {
    std::uint32_t offset = 0;  ///< In bytes, from the start of the file.
    std::uint32_t frames = 0;  ///< 0 for a number that is not in use.
};

}  // namespace audio
