// The engine's state: the open device, its spare voices, and every sound that exists. Private to the audio engine.
#pragma once

#include <memory>
#include <vector>

#include "audio/AudioEngine.h"

namespace audio {

class Mixer;
class Sound;
class Voice;

class Playback {
public:
    static Playback& instance();

    void open(Output output);
    void close();
    Output output() const { return m_output; }
    void render(float* samples, int frames);

    void setSuspended(bool suspended);
    bool isSuspended() const { return m_suspended; }
    void feedAll();
    void applyLevels();
    void detach(const Mixer& mixer);

    void add(Sound& sound);
    void remove(Sound& sound);

    /// Null when the device has no channel left.
    std::unique_ptr<Voice> takeVoice();
    /// It fades out before it is used again.
    void returnVoice(std::unique_ptr<Voice> voice);

private:
    struct Device;

    void spareFadedVoices();

    std::unique_ptr<Device> m_device;
    Output m_output = Output::Silent;
    bool m_suspended = false;
    std::vector<Sound*> m_sounds;
    std::vector<std::unique_ptr<Voice>> m_spareVoices;
    std::vector<std::unique_ptr<Voice>> m_fadingVoices;
};

}  // namespace audio
