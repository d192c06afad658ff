/*
 * Reads a bank's table of contents and makes sounds from its entries. Loading checks the header
 * and that each entry's samples lie within the file, but leaves the samples on disk. Each sound
 * gets its own decoder, which reads its effect at the first rewind and serves it from memory after
 * that.
 */
#include "audio/Bank.h"

#include <algorithm>
#include <fstream>

#include "audio/Decoder.h"
#include "audio/Sound.h"
#include "core/Fault.h"

namespace audio {
namespace {

constexpr std::uint32_t kMaxSampleRate = 192000;

// False when fewer than `count` items could be read. The bytes go straight into the items, so T
// must be a plain type laid out as in the file.
template <typename T>
bool readArray(std::istream& file, T* items, std::size_t count) {
    return static_cast<bool>(
        file.read(reinterpret_cast<char*>(items), static_cast<std::streamsize>(count * sizeof(T))));
}

// Returning nullptr lets callers report and give back an empty pointer of whatever type in one
// statement.
std::nullptr_t bankFault(const std::string& path, const std::string& problem) {
    engine::reportFault(path + ": " + problem);
    return nullptr;
}

// Holds copies of the path and the entry rather than a reference to the bank, which may be gone
// before the sound.
class EffectDecoder : public Decoder {
public:
    EffectDecoder(std::string path, BankEntry entry, int sampleRate)
        : m_path(std::move(path)), m_entry(entry), m_sampleRate(sampleRate) {}

    bool rewind() override {
        m_position = 0;
        // Empty means not loaded yet, because createSound refuses entries without frames.
        return !m_samples.empty() || load();
    }

    int read(short* samples, int frames) override {
        // At the end this is 0, which tells the caller that the effect is over. The effect is
        // mono, so a frame is one sample.
        const int count = std::min(frames, static_cast<int>(m_samples.size()) - m_position);
        std::copy_n(m_samples.begin() + m_position, count, samples);
        m_position += count;
        return count;
    }

    int channels() const override { return 1; }
    int sampleRate() const override { return m_sampleRate; }

private:
    bool load() {
        std::ifstream file(m_path, std::ios::binary);
        std::vector<short> samples(m_entry.frames);
        // If the file could not be opened, the stream has already failed and this read fails with
        // it.
        if (!readArray(file.seekg(m_entry.offset), samples.data(), samples.size())) {
            bankFault(m_path, "the sound bank can no longer be read");
            return false;
        }
        // Kept only after a full read, so a failed load is tried again at the next rewind.
        m_samples = std::move(samples);
        return true;
    }

    std::string m_path;
    BankEntry m_entry;
    int m_sampleRate;
    std::vector<short> m_samples;
    int m_position = 0;
};

}  // namespace

std::unique_ptr<Bank> Bank::load(const std::string& fullPath) {
    // Opened at its end, so that the position is the file's size.
    std::ifstream file(fullPath, std::ios::binary | std::ios::ate);
    if (!file) return bankFault(fullPath, "the sound bank cannot be opened");
    const auto fileSize = static_cast<std::uint64_t>(file.tellg());

    BankHeader header;
    if (!readArray(file.seekg(0), &header, 1) || header.magic != kBankMagic || header.sampleRate == 0 ||
        header.sampleRate > kMaxSampleRate) {
        return bankFault(fullPath, "not a sound bank");
    }

    auto bank = std::make_unique<Bank>();
    bank->m_path = fullPath;
    bank->m_sampleRate = static_cast<int>(header.sampleRate);
    for (std::uint32_t number = 0; number < header.count; ++number) {
        BankEntry entry;
        // Summed in 64 bits: 0x80000000 frames take 4 GiB, which would wrap to 0 in 32. A damaged
        // count ends here too, once the entries run out.
        if (!readArray(file, &entry, 1) || entry.offset + std::uint64_t{entry.frames} * sizeof(short) > fileSize) {
            return bankFault(fullPath, "the sound bank is cut off at effect " + std::to_string(number));
        }
        bank->m_entries.push_back(entry);
    }
    return bank;
}

std::unique_ptr<Sound> Bank::createSound(int number) const {
    if (number < 0 || number >= size() || m_entries[number].frames == 0) {
        return bankFault(m_path, "no effect number " + std::to_string(number));
    }
    return std::make_unique<Sound>(std::make_unique<EffectDecoder>(m_path, m_entries[number], m_sampleRate),
                                   std::to_string(number));
}

}  // namespace audio
