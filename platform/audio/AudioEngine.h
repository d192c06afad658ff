// The audio engine as a whole: where the mix goes, and its life cycle. It may be started and shut down any number
// of times; while it is not running it behaves as `Output::Silent`. Main thread only.
#pragma once

#include <vector>

namespace audio {

enum class Output {
    Device,    ///< The sound card. With none, the engine falls back to `Silent`.
    Silent,    ///< Nothing is decoded or mixed, but missing files and bank numbers are still reported.
    Loopback,  ///< The mix is pulled with `render`.
};

constexpr int kLoopbackRate = 32000;

/// Shuts down first if the engine is running. Sounds that were playing while it was not begin from their start.
void start(Output output = Output::Device);
/// Stops every sound. Sounds, banks and mixers stay valid, and can be played after the next `start`.
void shutdown();
/// Where the mix really goes.
Output output();

/// Holds every sound where it is, those started meanwhile included, until `resume`.
void suspend();
void resume();
bool isSuspended();

/// Feeds the playing sounds and notices those that ended. Call it every frame.
void update();

/// The next `frames` of the mix at `kLoopbackRate`, left and right interleaved. Silence unless in `Loopback`.
std::vector<float> render(int frames);

}  // namespace audio
