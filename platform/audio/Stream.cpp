// Sounds streamed from files.
#include <sndfile.h>

#include <filesystem>

#include "audio/AudioEngine.h"
#include "audio/Decoder.h"
#include "audio/Sound.h"
#include "core/Fault.h"

namespace audio {
namespace {

// An MP3's stated length may be off by its encoder's padding; a larger shortfall means that the file is cut off.
constexpr sf_count_t kLengthSlack = 4608;

// Opens its file at the first `rewind`, which must therefore come before `read`. After one fault
// `m_broken` stops all further reading, so a bad file is reported once.
class FileDecoder : public Decoder {
public:
    explicit FileDecoder(std::string path) : m_path(std::move(path)) {}

    bool rewind() override {
        if (m_broken) return false;
        if (!m_file) return open();
        // At frame 0 no seek is needed, so a `rewind` right after the one that opened the file
        // costs nothing.
        if (m_position != 0 && sf_seek(m_file.get(), 0, SEEK_SET) != 0) return fail("the sound cannot be rewound");
        m_position = 0;
        return true;
    }

    int read(short* samples, int frames) override {
        if (m_broken) return 0;
        const sf_count_t count = sf_readf_short(m_file.get(), samples, frames);
        if (count > 0) {
            m_position += count;
            return static_cast<int>(count);
        }
        // The end is a fault if no frame came since the last rewind, which also keeps an endless
        // loop over an empty file from spinning. With 441000 stated frames, an end at 436000 is a
        // fault, as 440608 falls short, and one at 437000 is not.
        if (m_position == 0 || m_position + kLengthSlack < m_info.frames) fail("the sound is cut off");
        return 0;
    }

    int channels() const override { return m_info.channels; }
    int sampleRate() const override { return m_info.samplerate; }

private:
    bool open() {
        m_file.reset(sf_open(m_path.c_str(), SFM_READ, &m_info));
        if (!m_file) return fail("not a sound file, or a damaged one");
        // `Sound::feed` has room for two channels in its chunk.
        if (m_info.channels > 2) return fail("the sound is neither mono nor stereo");
        // Decoded samples beyond the range of a short are held at its limit instead of wrapping
        // around.
        sf_command(m_file.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
        return true;
    }

    bool fail(const std::string& problem) {
        engine::reportFault(m_path + ": " + problem);
        m_broken = true;
        return false;
    }

    std::string m_path;
    std::unique_ptr<SNDFILE, decltype(&sf_close)> m_file{nullptr, sf_close};
    SF_INFO m_info{};
    sf_count_t m_position = 0;
    bool m_broken = false;
};

}  // namespace

std::unique_ptr<Sound> Sound::openStream(const std::string& fullPath) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(fullPath, error)) {
        engine::reportFault(fullPath + ": no such sound file");
        return nullptr;
    }
    auto decoder = std::make_unique<FileDecoder>(fullPath);
    // On a silent engine the file stays unopened, so a damaged one shows only at a later `rewind`.
    if (output() != Output::Silent && !decoder->rewind()) return nullptr;
    return std::make_unique<Sound>(std::move(decoder), std::filesystem::path(fullPath).filename());
}

}  // namespace audio
