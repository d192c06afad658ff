#include "audio/Voice.h"

#include <AL/al.h>

namespace audio {

Voice::Voice() {
    alGenSources(1, &m_source);
    if (!isValid()) return;
    alGenBuffers(kChunkCount, m_buffers.data());
    clear();
}

Voice::~Voice() {
    if (!isValid()) return;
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
    for (; heard > 0; --heard) alSourceUnqueueBuffers(m_source, 1, &m_freeBuffers.emplace_back());
}

void Voice::enqueue(const short* samples, int frames, int channels, int sampleRate) {
    const ALuint buffer = m_freeBuffers.back();
    m_freeBuffers.pop_back();
    const auto bytes = static_cast<ALsizei>(sizeof(short)) * frames * channels;
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples, bytes, sampleRate);
    alSourceQueueBuffers(m_source, 1, &buffer);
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
    alSourcePause(m_source);
}

void Voice::clear() {
    alSourceRewind(m_source);
    alSourcei(m_source, AL_BUFFER, AL_NONE);
    m_freeBuffers.assign(m_buffers.begin(), m_buffers.end());
}

}  // namespace audio
