/*
 * Turns tunes into samples by running abc2midi and then fluidsynth as child processes that
 * exchange files in a scratch folder. Music takes one run per tune, while effects have their MIDI
 * tracks merged into one piece of fixed slots, which is rendered once per batch and cut apart
 * again. The slot length in ticks and in frames must therefore describe the same time. MP3 data is
 * written and read through libsndfile, also by way of scratch files.
 */
#include "tools/bake/SoundSynth.h"

#include <fcntl.h>
#include <sndfile.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "tools/bake/Job.h"

namespace bake {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";

// Effects are laid end to end in slots of equal length, which needs one tempo for all: ABC's default.
constexpr int kEffectTempo = 120;
// 480 ticks a quarter note at two quarters a second make 960 ticks a second. The 480 must agree
// with the division that layEndToEnd() writes into its header.
constexpr int kTicksPerSecond = 480 * kEffectTempo / 60;
constexpr int kSlotSeconds = 3;
// With 24 effects, 128 tracks leave five for each, one of which is the reset track that
// layEndToEnd() adds.
constexpr std::size_t kEffectsPerRun = 24;  // The synthesizer reads at most 128 tracks.

constexpr std::size_t kMidiHeaderSize = 14;
constexpr std::size_t kChunkHeaderSize = 8;

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

class ScratchFolder {
public:
    ScratchFolder() : m_path(std::filesystem::temp_directory_path() / "bake-sound-XXXXXX") {
        // mkdtemp replaces the X's in place, so afterwards m_path holds the real name.
        if (!mkdtemp(m_path.data())) throw Error(m_path + ": cannot make a temporary folder");
    }
    ~ScratchFolder() {
        // The overload with an error code does not throw, which matters when the destructor runs
        // while an Error is already on its way.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    // A copy would remove the folder while the other object still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

// Runs a program, without a shell, and returns what it printed.
std::string run(std::vector<std::string> command, const ScratchFolder& scratch, const std::string& source) {
    std::vector<char*> arguments;
    // The pointers lead into this function's own copy of the words, which stays alive and
    // unchanged until the child has started.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const std::string log = scratch / "log";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Must follow the opening of the log: stderr is made a duplicate of whatever stdout is at that
    // moment.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself, and no child exists to wait for in that case.
    if (failure != 0) throw Error(source + ": cannot start " + command[0] + "; is it installed?");

    int status = 0;
    // A status other than 0 covers both an exit code and death by a signal.
    if (waitpid(child, &status, 0) != child || status != 0) {
        throw Error(source + ": " + command[0] + " failed\n" + readFile(log));
    }
    return readFile(log);
}

// abc2midi succeeds in spite of a wrong note or a short bar, and only says so.
bool complains(const std::string& log, const Tune& tune) {
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        const bool unevenVoices = line.find("quarter notes long") != std::string::npos;
        // Voices of unequal length are tolerated in a tune that ends, but in a loop they would
        // drift apart at the seam.
        if (unevenVoices && tune.loopBeats == 0) continue;
        if (line.starts_with("Error") || line.starts_with("Warning")) return true;
    }
    return false;
}

std::string toMidi(const Tune& tune, const ScratchFolder& scratch) {
    writeFile(scratch / "tune.abc", tune.abc);
    const std::string log = run({"abc2midi", scratch / "tune.abc", "-o", scratch / "tune.mid"}, scratch, tune.source);
    if (complains(log, tune)) {
        throw Error(tune.source + ": faulty notation (lines count from the tune's X:)\n" + log);
    }
    return readFile(scratch / "tune.mid");
}

Clip play(const std::string& midi, bool reverb, const ScratchFolder& scratch, const std::string& source) {
    if (!std::filesystem::exists(kSoundFont)) throw Error(source + ": the instruments are missing: " + kSoundFont);
    writeFile(scratch / "play.mid", midi);
    // The empty command file keeps the developer's own synthesizer settings out of the bake.
    run({"fluidsynth", "-niq",
         "-f",         "/dev/null",
         "-r",         std::to_string(kSampleRate),
         "-C0",        reverb ? "-R1" : "-R0",
         "-o",         "synth.dynamic-sample-loading=1",
         "-o",         "synth.lock-memory=0",
         "-O",         "float",
         "-T",         "wav",
         "-F",         scratch / "play.wav",
         kSoundFont,   scratch / "play.mid"},
        scratch, source);

    if (!std::filesystem::exists(scratch / "play.wav")) throw Error(source + ": the synthesizer wrote no sound");
    return readSound(scratch / "play.wav");
}

// Highest byte first, as MIDI files want it: 480 in two bytes becomes 01 e0.
std::string bigEndian(std::size_t value, int bytes) {
    std::string text;
    while (bytes-- > 0) text += static_cast<char>(value >> (8 * bytes));
    return text;
}

// A MIDI track of `events`, which begin `ticks` into the piece.
std::string delayedTrack(int ticks, const std::string& events) {
    // MIDI stores a delay in groups of seven bits, with the top bit set on all but the last byte.
    // A delay of 2880 ticks is 22 * 128 + 64, so it becomes 96 40.
    std::string body(1, static_cast<char>(ticks & 0x7f));
    while (ticks >>= 7) body.insert(body.begin(), static_cast<char>(0x80 | (ticks & 0x7f)));
    body += std::string{'\xff', '\x01', '\x00'} + events;  // An empty text event carries the delay.
    return "MTrk" + bigEndian(body.size(), 4) + body;
}

// The events that cut every note and undo bends and the like.
std::string resetEvents() {
    constexpr char kAllSoundOff = 120;
    constexpr char kResetControllers = 121;
    std::string events;
    for (int channel = 0; channel < 16; ++channel) {
        const char control = static_cast<char>(0xb0 | channel);
        // Both controllers go out with no delay between them. The braces build the text from a
        // list of bytes, so the zeros do not end it early.
        events += {0, control, kAllSoundOff, 0, 0, control, kResetControllers, 0};
    }
    // Ends the track, as every MIDI track must.
    return events + std::string{0, '\xff', '\x2f', 0};
}

// Walks the chunks by their stated sizes and returns their contents without the headers. The file
// header is skipped unread, so its division has to be 480 already for the merged timing to hold.
std::vector<std::string> tracksOf(const std::string& midi) {
    std::vector<std::string> tracks;
    for (std::size_t at = kMidiHeaderSize; at + kChunkHeaderSize <= midi.size();) {
        std::size_t size = 0;
        // Without the cast, a byte from 0x80 up could be sign-extended and spoil the size.
        for (const char byte : midi.substr(at + 4, 4)) size = size << 8 | static_cast<unsigned char>(byte);
        tracks.push_back(midi.substr(at + kChunkHeaderSize, size));
        at += kChunkHeaderSize + size;
    }
    return tracks;
}

std::string layEndToEnd(std::span<const Tune> tunes, const ScratchFolder& scratch) {
    constexpr int kSlotTicks = kSlotSeconds * kTicksPerSecond;
    constexpr int kResetLead = kTicksPerSecond / 20;
    std::string tracks;
    std::size_t count = 0;
    int start = 0;
    for (const Tune& tune : tunes) {
        // Tempo events in one track of such a file govern all its tracks, so a differing tempo
        // would shift the other effects too. A tempo of 0 means that the tune states none.
        if (tune.tempo != 0 && tune.tempo != kEffectTempo) throw Error(tune.source + ": an effect sets no tempo");
        for (const std::string& events : tracksOf(toMidi(tune, scratch))) {
            tracks += delayedTrack(start, events);
            ++count;
        }
        start += kSlotTicks;
        // Effects start at ticks 0, 2880, 5760 and so on; the reset comes 48 ticks, or 50 ms,
        // before the next start. It spans all 16 channels because the effects share them.
        tracks += delayedTrack(start - kResetLead, resetEvents());
        ++count;
    }
    // Format 1 plays its tracks at the same time, so only the delay in front of each one puts the
    // effects in sequence.
    return "MThd" + bigEndian(6, 4) + bigEndian(1, 2) + bigEndian(count, 2) + bigEndian(480, 2) + tracks;
}

}  // namespace

Clip synthesizeMusic(const Tune& tune) {
    const ScratchFolder scratch;
    return play(toMidi(tune, scratch), true, scratch, tune.source);
}

std::vector<Clip> synthesizeEffects(std::span<const Tune> tunes) {
    const ScratchFolder scratch;
    std::vector<Clip> clips;
    for (std::size_t first = 0; first < tunes.size(); first += kEffectsPerRun) {
        const auto batch = tunes.subspan(first, std::min(kEffectsPerRun, tunes.size() - first));
        const Clip all = toMono(play(layEndToEnd(batch, scratch), false, scratch, batch.front().source));
        constexpr std::size_t kSlotFrames = kSlotSeconds * kSampleRate;
        for (std::size_t slot = 0; slot < batch.size(); ++slot) {
            // A slot is 96000 frames, of which the last 1600 are left out: that is the 50 ms in
            // which the reset has already cut the notes. Clips are appended in the order of
            // `tunes`.
            clips.push_back(slice(all, slot * kSlotFrames, kSlotFrames - kSampleRate / 20));
        }
    }
    return clips;
}

std::string encodeMp3(const Clip& clip) {
    const ScratchFolder scratch;
    const std::string path = scratch / "clip.mp3";
    SF_INFO info{
        .samplerate = kSampleRate, .channels = clip.channels, .format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III};
    SoundFile file(sf_open(path.c_str(), SFM_WRITE, &info), sf_close);
    if (!file) throw Error(std::string("cannot write MP3: ") + sf_strerror(nullptr));

    double compression = 0.6;
    sf_command(file.get(), SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);
    const auto frames = static_cast<sf_count_t>(clip.frames());
    if (sf_writef_float(file.get(), clip.samples.data(), frames) != frames) throw Error(path + ": cannot be written");
    // Closing the file makes the encoder write out what it still holds, so this has to happen
    // before the file is read back.
    file.reset();
    return readFile(path);
}

Clip readSound(const std::string& path) {
    SF_INFO info{};
    const SoundFile file(sf_open(path.c_str(), SFM_READ, &info), sf_close);
    if (!file) throw Error(path + ": not a sound file");
    if (info.samplerate != kSampleRate) throw Error(path + ": not at the game's sample rate");
    Clip clip{info.channels, std::vector<float>(info.frames * info.channels)};
    // The header's frame count only sizes the buffer; the clip keeps as many frames as were really
    // decoded.
    clip.samples.resize(sf_readf_float(file.get(), clip.samples.data(), info.frames) * info.channels);
    return clip;
}

Clip decodeMp3(const std::string& mp3) {
    const ScratchFolder scratch;
    writeFile(scratch / "clip.mp3", mp3);
    return readSound(scratch / "clip.mp3");
}

}  // namespace bake
