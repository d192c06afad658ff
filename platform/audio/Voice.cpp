/*
 * Feeds one OpenAL source from a fixed set of buffers. Each buffer is either in `m_freeBuffers` or
 * in the source's queue, and `m_queued` holds a copy of each queued one in the same order;
 * `enqueue`, `reclaim` and `clear` change both sides together. `pause` and `fadeOut` use the
 * copies to cut the sound at the point being heard and put a short fading tail in place of the
 * queue. Queueing alone starts nothing: that takes `run`.
 */
#include "audio/Voice.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace audio {
namespace {

// About 0.7071, whose square is one half, so two speakers together give the full power: a sample
// of 10000 becomes 7071 on each.
const double kMonoShare = 1 / std::numbers::sqrt2;

std::size_t framesOf(const std::vector<short>& samples, int channels) {
    return channels > 0 ? samples.size() / channels : 0;
}

// The frames that a fade takes, or all of them in a shorter sound.
std::size_t fadeFrames(const std::vector<short>& samples, int channels, int sampleRate) {
    return std::min(static_cast<std::size_t>(std::lround(Voice::kFadeSeconds * sampleRate)),
                    framesOf(samples, channels));
}

// Scales the first frames of `samples` from silence up to full level, or down from full level to silence.
void ramp(std::vector<short>& samples, int channels, std::size_t frames, bool up) {
    for (std::size_t frame = 0; frame < frames; ++frame) {
        // Dividing by `frames + 1` keeps the ramp off both silence and full level, which the
        // neighbouring samples supply: 3 frames rise by 0.25, 0.5 and 0.75.
        const double rising = static_cast<double>(frame + 1) / static_cast<double>(frames + 1);
        const double gain = up ? rising : 1 - rising;
        for (int channel = 0; channel < channels; ++channel) {
            short& sample = samples[frame * channels + channel];
            sample = static_cast<short>(std::lround(sample * gain));
        }
    }
}

}  // namespace

Voice::Voice() {
    alGenSources(1, &m_source);
    if (!isValid()) return;
    alGenBuffers(kChunkCount, m_buffers.data());
    clear();
}

Voice::~Voice() {
    if (!isValid()) return;
    // A buffer cannot be deleted while a source holds it, so the source goes first.
    alDeleteSources(1, &m_source);
    alDeleteBuffers(kChunkCount, m_buffers.data());
}

void Voice::setLevels(float volume, float speed) {
    alSourcef(m_source, AL_GAIN, volume);
    alSourcef(m_source, AL_PITCH, speed);
}

void Voice::reclaim() {
    ALint heard = 0;
    alGetSourcei(m_source, AL_BUFFERS_PROCESSED, &heard);
    for (; heard > 0; --heard) {
        // Heard buffers leave in queue order, so the front copy is the matching one.
        alSourceUnqueueBuffers(m_source, 1, &m_freeBuffers.emplace_back());
        m_queued.pop_front();
    }
}

void Voice::enqueue(const short* samples, int frames, int channels, int sampleRate) {
    std::vector<short> copy(samples, samples + static_cast<std::ptrdiff_t>(frames) * channels);
    if (channels == 1) {
        // On both speakers, each at the power that keeps the sound as loud as its samples measure alone; the
        // device's own pan law would turn it down further.
        std::vector<short> stereo;
        for (const short sample : copy)
            stereo.insert(stereo.end(), 2, static_cast<short>(std::lround(sample * kMonoShare)));
        copy = std::move(stereo);
        channels = 2;
    }
    // Needs `hasRoom` to be true beforehand, as `back` of an empty list is undefined.
    const ALuint buffer = m_freeBuffers.back();
    m_freeBuffers.pop_back();
    const auto bytes = static_cast<ALsizei>(sizeof(short) * copy.size());
    alBufferData(buffer, AL_FORMAT_STEREO16, copy.data(), bytes, sampleRate);
    alSourceQueueBuffers(m_source, 1, &buffer);
    // The copy is the stereo one, so queueing it again after a pause does not lower a mono sound
    // twice.
    m_queued.push_back({std::move(copy), channels, sampleRate});
}

bool Voice::isRunning() const {
    ALint state = AL_STOPPED;
    alGetSourcei(m_source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void Voice::run() {
    alSourcePlay(m_source);
}

void Voice::pause() {
    // A second pause would otherwise take the fading tail for the rest and lose what is kept.
    if (!m_paused.samples.empty()) return;
    const bool sounding = isRunning();
    m_paused = takeRest();
    if (sounding) m_paused = playFadingTail(std::move(m_paused));
}

void Voice::unpause() {
    // Taken out before `clear`, which empties `m_paused` and frees all buffers for the rest: 20000
    // frames go back as 8192, 8192 and 3616. The source is left unstarted, so the caller still has
    // to call `run`.
    Chunk rest = std::exchange(m_paused, {});
    if (rest.samples.empty()) return;
    clear();
    ramp(rest.samples, rest.channels, fadeFrames(rest.samples, rest.channels, rest.sampleRate), true);
    const std::size_t frames = framesOf(rest.samples, rest.channels);
    for (std::size_t first = 0; first < frames; first += kChunkFrames) {
        const auto count = static_cast<int>(std::min<std::size_t>(kChunkFrames, frames - first));
        enqueue(rest.samples.data() + first * rest.channels, count, rest.channels, rest.sampleRate);
    }
}

void Voice::fadeOut() {
    const bool sounding = isRunning();
    Chunk rest = takeRest();
    if (sounding) playFadingTail(std::move(rest));
}

void Voice::clear() {
    // Rewinding gives the state AL_INITIAL, which `takeRest` tells apart from a voice that ran
    // dry. Setting no buffer then detaches the whole queue, heard or not.
    alSourceRewind(m_source);
    alSourcei(m_source, AL_BUFFER, AL_NONE);
    m_freeBuffers.assign(m_buffers.begin(), m_buffers.end());
    m_queued.clear();
    m_paused = {};
}

Voice::Chunk Voice::takeRest() {
    ALint state = AL_STOPPED;
    alGetSourcei(m_source, AL_SOURCE_STATE, &state);
    Chunk rest;
    // A stopped voice has heard its whole queue, and one that never started has heard none of it.
    if (state == AL_PLAYING || state == AL_INITIAL) {
        // Held first, so that the point read is the point where the sound stands.
        if (state == AL_PLAYING) alSourcePause(m_source);
        ALint offset = 0;
        alGetSourcei(m_source, AL_SAMPLE_OFFSET, &offset);
        // The offset counts from the front of the queue, including heard chunks not yet reclaimed.
        // At 10000, a chunk of 8192 frames is passed over and the next is kept from frame 1808.
        auto skip = static_cast<std::size_t>(offset);
        for (const Chunk& chunk : m_queued) {
            const std::size_t frames = framesOf(chunk.samples, chunk.channels);
            if (skip >= frames) {
                skip -= frames;
                continue;
            }
            rest.channels = chunk.channels;
            rest.sampleRate = chunk.sampleRate;
            rest.samples.insert(rest.samples.end(),
                                chunk.samples.begin() + static_cast<std::ptrdiff_t>(skip * chunk.channels),
                                chunk.samples.end());
            skip = 0;
        }
    }
    clear();
    return rest;
}

Voice::Chunk Voice::playFadingTail(Chunk rest) {
    const std::size_t fade = fadeFrames(rest.samples, rest.channels, rest.sampleRate);
    if (fade == 0) return rest;
    const auto end = rest.samples.begin() + static_cast<std::ptrdiff_t>(fade * rest.channels);
    std::vector<short> tail(rest.samples.begin(), end);
    // The tail is cut from the rest, so a resumed sound goes on right after it.
    rest.samples.erase(rest.samples.begin(), end);
    ramp(tail, rest.channels, fade, false);
    enqueue(tail.data(), static_cast<int>(fade), rest.channels, rest.sampleRate);
    run();
    return rest;
}

}  // namespace audio
