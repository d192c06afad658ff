/*
 * Stores a group's volume and speed and has Playback apply the levels of every sound after each
 * change, so sounds already playing follow.
 */
#include "audio/Mixer.h"

#include <algorithm>

#include "audio/Playback.h"

namespace audio {

Mixer::Mixer(std::string name) : m_name(std::move(name)) {}

// Sounds point to their mixer, so they are moved off it before it goes.
Mixer::~Mixer() {
    Playback::instance().detach(*this);
}

Mixer& Mixer::master() {
    static Mixer mixer("master");
    return mixer;
}

void Mixer::setVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    Playback::instance().applyLevels();
}

void Mixer::setSpeed(float speed) {
    m_speed = speed;
    Playback::instance().applyLevels();
}

}  // namespace audio
