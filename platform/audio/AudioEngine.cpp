/*
 * Passes the public audio calls on to the single Playback, which holds all state; only render does
 * work of its own, pulling the mix in short slices.
 */
#include "audio/AudioEngine.h"

#include <algorithm>

#include "audio/Playback.h"

namespace audio {

void start(Output output) {
    Playback::instance().open(output);
}

void shutdown() {
    Playback::instance().close();
}

Output output() {
    return Playback::instance().output();
}

void suspend() {
    Playback::instance().setSuspended(true);
}

void resume() {
    Playback::instance().setSuspended(false);
}

bool isSuspended() {
    return Playback::instance().isSuspended();
}

void update() {
    Playback::instance().feedAll();
}

std::vector<float> render(int frames) {
    constexpr int kFramesPerUpdate = kLoopbackRate / 60;
    std::vector<float> samples(static_cast<std::size_t>(std::max(frames, 0)) * 2);
    // Sounds are fed after each slice, as a game would each frame: 1000 frames are rendered as 533
    // and 467.
    for (int done = 0; done < frames; done += kFramesPerUpdate) {
        Playback::instance().render(samples.data() + done * 2, std::min(kFramesPerUpdate, frames - done));
        update();
    }
    return samples;
}

}  // namespace audio
