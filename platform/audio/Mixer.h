// A group of sounds that share a volume and a speed. Every mixer feeds the master mixer.
#pragma once

#include <string>

namespace audio {

class Mixer {
public:
    explicit Mixer(std::string name);
    /// Its sounds move to the master mixer.
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    static Mixer& master();

    const std::string& name() const { return m_name; }

    /// From 0 to 1.
    void setVolume(float volume);
    float volume() const { return m_volume; }

    /// Multiplies the speed, and so the pitch, of its sounds.
    void setSpeed(float speed);
    float speed() const { return m_speed; }

private:
    std::string m_name;
    float m_volume = 1.0f;
    float m_speed = 1.0f;
};

}  // namespace audio
