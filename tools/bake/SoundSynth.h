// Plays tunes into samples with abc2midi and fluidsynth. Everything here throws Error.
#pragma once

#include <span>

#include "tools/bake/SoundClip.h"
#include "tools/bake/SoundTune.h"

namespace bake {

// In stereo, with reverb and its tail.
Clip synthesizeMusic(const Tune& tune);

// In mono and dry, at most three seconds each. Starting the synthesizer costs more than playing an effect, so they
// share runs.
std::vector<Clip> synthesizeEffects(std::span<const Tune> tunes);

std::string encodeMp3(const Clip& clip);
// The samples of a sound file as a player decodes them.
Clip readSound(const std::string& path);
Clip decodeMp3(const std::string& mp3);

}  // namespace bake
