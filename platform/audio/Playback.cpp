/*
 * Owns the audio device and tracks every sound, whether or not a device is open. Opening replaces
 * the device, and feeding moves faded voices to the spares before the sounds ask for more data.
 * Voices circulate: one is taken from the spares or made new, fades out when handed back, and is
 * spare again once it has stopped running. Without a device the output is Silent, and feeding and
 * rendering do nothing.
 */
#include "audio/Playback.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <iterator>

#include "audio/Sound.h"
#include "audio/Voice.h"

namespace audio {
namespace {

constexpr ALCint kDeviceAttributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
// Pairs of name and value, ended by 0. Stereo floats match the interleaved buffer that render
// fills.
constexpr ALCint kLoopbackAttributes[] = {
    ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate, 0};

}  // namespace

// A null context stands for failure of either step, so open needs to test only that. The context
// is released before its device is closed.
struct Playback::Device {
    explicit Device(bool loopback) {
        handle = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
        if (handle) context = alcCreateContext(handle, loopback ? kLoopbackAttributes : kDeviceAttributes);
        if (context) alcMakeContextCurrent(context);
    }

    ~Device() {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (handle) alcCloseDevice(handle);
    }

    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;
};

Playback& Playback::instance() {
    // Never destroyed: sounds and mixers in other statics sign off here while the process exits.
    static Playback* const playback = std::make_unique<Playback>().release();
    return *playback;
}

void Playback::open(Output output) {
    // What plays on a silent engine begins for real now, as if it had just been started.
    std::vector<Sound*> waiting;
    // Collected before close, which stops every sound. Sounds on a real output are not collected,
    // so they stay stopped after a switch.
    if (m_output == Output::Silent) std::ranges::copy_if(m_sounds, std::back_inserter(waiting), &Sound::isPlaying);
    close();
    if (output == Output::Silent) return;
    auto device = std::make_unique<Device>(output == Output::Loopback);
    // The device is still local here, so a failure leaves the engine silent and closed.
    if (!device->context) return;
    m_device = std::move(device);
    m_output = output;
    for (Sound* sound : waiting) sound->begin();
}

void Playback::close() {
    // Sounds stop first, so a voice handed back on the way is dropped with the others below, while
    // the device is still open.
    for (Sound* sound : m_sounds) sound->stop();
    m_fadingVoices.clear();
    m_spareVoices.clear();
    m_device.reset();
    m_output = Output::Silent;
    m_suspended = false;
}

void Playback::render(float* samples, int frames) {
    if (m_output == Output::Loopback) alcRenderSamplesSOFT(m_device->handle, samples, frames);
}

void Playback::setSuspended(bool suspended) {
    m_suspended = suspended;
    for (Sound* sound : m_sounds) {
        if (!sound->m_voice) continue;
        if (suspended) {
            sound->m_voice->pause();
        } else {
            sound->m_voice->unpause();
        }
    }
    // Feeds at once rather than leaving the sounds to wait for the next update.
    if (!suspended) feedAll();
}

void Playback::feedAll() {
    if (m_output == Output::Silent) return;
    spareFadedVoices();
    for (Sound* sound : m_sounds) sound->feed();
}

void Playback::applyLevels() {
    for (Sound* sound : m_sounds) sound->applyLevels();
}

void Playback::detach(const Mixer& mixer) {
    for (Sound* sound : m_sounds) {
        if (sound->mixer() == &mixer) sound->setMixer(nullptr);
    }
}

// Neither this nor remove may run inside a loop over m_sounds, since both can invalidate its
// iterators.
void Playback::add(Sound& sound) {
    m_sounds.push_back(&sound);
}

void Playback::remove(Sound& sound) {
    std::erase(m_sounds, &sound);
}

std::unique_ptr<Voice> Playback::takeVoice() {
    if (m_spareVoices.empty()) {
        auto voice = std::make_unique<Voice>();
        // The move is spelled out because a conditional expression would otherwise try to copy the
        // pointer. An invalid voice is destroyed here.
        return voice->isValid() ? std::move(voice) : nullptr;
    }
    auto voice = std::move(m_spareVoices.back());
    m_spareVoices.pop_back();
    return voice;
}

void Playback::returnVoice(std::unique_ptr<Voice> voice) {
    // The voice must not be null. It stays owned here while it fades, so the sound that used it
    // can go away at once.
    voice->fadeOut();
    m_fadingVoices.push_back(std::move(voice));
}

void Playback::spareFadedVoices() {
    for (auto voice = m_fadingVoices.begin(); voice != m_fadingVoices.end();) {
        if ((*voice)->isRunning()) {
            ++voice;
            continue;
        }
        (*voice)->clear();
        m_spareVoices.push_back(std::move(*voice));
        // erase gives the next element, so the loop steps forward only past voices it keeps.
        voice = m_fadingVoices.erase(voice);
    }
}

}  // namespace audio
