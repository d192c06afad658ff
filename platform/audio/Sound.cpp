/*
 * Plays one decoded sound through a voice borrowed from Playback. `begin` rewinds the decoder,
 * borrows a voice and makes the first `feed`, which moves chunks from decoder to voice until the
 * queue is full. Later calls of `feed` top it up and, once the last chunk is heard, give the voice
 * back. On a silent engine there is no voice, and only the playing state changes.
 */
#include "audio/Sound.h"

#include <array>

#include "audio/Decoder.h"
#include "audio/Mixer.h"
#include "audio/Playback.h"
#include "audio/Voice.h"

namespace audio {

namespace {
std::function<void(const std::string&)> s_observer;
}  // namespace

void Sound::observe(std::function<void(const std::string&)> observer) {
    s_observer = std::move(observer);
}

Sound::Sound(std::unique_ptr<Decoder> decoder, std::string name)
    : m_decoder(std::move(decoder)), m_name(std::move(name)) {
    Playback::instance().add(*this);
}

Sound::~Sound() {
    stop();
    Playback::instance().remove(*this);
}

void Sound::play() {
    if (s_observer) s_observer(m_name);
    begin();
}

void Sound::begin() {
    stop();
    if (output() != Output::Silent) {
        if (m_decoder->rewind()) m_voice = Playback::instance().takeVoice();
        // Without a voice the sound stays stopped, since `stop` has already cleared `m_playing`.
        if (!m_voice) return;
    }
    m_playing = true;
    m_drained = false;
    m_loopsLeft = m_loopCount;
    applyLevels();
    feed();
}

void Sound::stop() {
    m_playing = false;
    if (m_voice) Playback::instance().returnVoice(std::move(m_voice));
}

void Sound::setSpeed(float speed) {
    m_speed = speed;
    applyLevels();
}

void Sound::setMixer(Mixer* mixer) {
    // The master is kept as null because `applyLevels` multiplies it in anyway: at volume 0.5 it
    // would otherwise count twice, as 0.25.
    m_mixer = mixer == &Mixer::master() ? nullptr : mixer;
    applyLevels();
}

void Sound::applyLevels() {
    if (!m_voice) return;
    const Mixer& master = Mixer::master();
    const float groupVolume = m_mixer ? m_mixer->volume() : 1.0f;
    const float groupSpeed = m_mixer ? m_mixer->speed() : 1.0f;
    m_voice->setLevels(groupVolume * master.volume(), m_speed * groupSpeed * master.speed());
}

void Sound::feed() {
    if (!m_voice || isSuspended()) return;
    // Asked first: a voice that ran dry just after `reclaim` would otherwise replay its old chunks.
    const bool wasRunning = m_voice->isRunning();
    m_voice->reclaim();

    std::array<short, Voice::kChunkFrames * 2> chunk;
    while (!m_drained && m_voice->hasRoom()) {
        const int frames = decode(chunk.data(), Voice::kChunkFrames);
        m_drained = frames < Voice::kChunkFrames;
        if (frames > 0) m_voice->enqueue(chunk.data(), frames, m_decoder->channels(), m_decoder->sampleRate());
    }

    if (m_voice->isEmpty()) {
        stop();
    } else if (!wasRunning) {
        m_voice->run();
    }
}

// Reads across the end of a pass, so that a loop has no gap.
int Sound::decode(short* samples, int frames) {
    // A sound of 10000 frames with one repeat fills chunks of 8192, 8192 and 3616 frames; the
    // second takes 1808 from the first pass and 6384 from the next.
    int done = 0;
    while (done < frames) {
        const int count = m_decoder->read(samples + done * m_decoder->channels(), frames - done);
        done += count;
        if (count > 0) continue;
        if (m_loopsLeft == 0 || !m_decoder->rewind()) break;
        // A negative count, `kLoopForever`, is not used up.
        if (m_loopsLeft > 0) --m_loopsLeft;
    }
    return done;
}

}  // namespace audio
