// Music and effects: ABC notation in, MP3 streams and the effect bank out.
#pragma once

#include "tools/bake/Job.h"

namespace bake {

// How loud every sound is baked, in LUFS: a stream's integrated loudness, and an effect's loudest 400 ms, which sets
// it just above the music. docs/sound.md says why.
constexpr double kMusicLoudness = -18;
constexpr double kEffectLoudness = -16;
// No sound reaches above this, between its samples too, in dBTP.
constexpr double kTruePeakCeiling = -1;

// The jobs for the ".abc" files in the "sound" folder of `contentFolder`. Throws Error.
std::vector<Job> soundJobs(const std::string& contentFolder);

}  // namespace bake
