// How loud a clip sounds, measured as broadcasters do: K-weighted, gated loudness in LUFS and the true peak between
// samples. The bake levels every sound with it, and the content tests check the baked files with it.
#pragma once

#include "tools/bake/SoundClip.h"

namespace bake {

// What the measures give for silence.
constexpr double kSilentLufs = -100;

// The gated mean loudness of the whole clip, in LUFS. Both measures take a clip shorter than their 400 ms blocks as
// one block of its own length.
double integratedLoudness(const Clip& clip, int sampleRate = kSampleRate);
// The loudest 400 ms of the clip, in LUFS.
double loudestMomentary(const Clip& clip, int sampleRate = kSampleRate);
// The highest level of the waveform between the samples as well as on them, in dB of full scale (dBTP).
double truePeak(const Clip& clip);
// The mean sample of the channel that strays furthest from zero.
double dcOffset(const Clip& clip);

}  // namespace bake
