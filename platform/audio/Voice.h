// One channel of the output: a queue of sample chunks that the device plays in order. Private to the audio engine.
#pragma once

#include <array>
#include <deque>
#include <vector>

namespace audio {

class Voice {
public:
    /// A full queue holds two seconds, which outlasts a slow frame even at the highest speed the game uses.
    static constexpr int kChunkCount = 8;
    static constexpr int kChunkFrames = 8192;
    /// How long a sound takes to fade when it is paused, resumed or stopped, so that it does not click.
    static constexpr double kFadeSeconds = 0.005;

    Voice();
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    /// False when the device had no channel left.
    bool isValid() const { return m_source != 0; }

    void setLevels(float volume, float speed);

    /// Frees the chunks that have been heard.
    void reclaim();
    bool hasRoom() const { return !m_freeBuffers.empty(); }
    bool isEmpty() const { return m_freeBuffers.size() == kChunkCount; }
    void enqueue(const short* samples, int frames, int channels, int sampleRate);

    bool isRunning() const;
    void run();
    /// Fades out and keeps what was still to be heard, which `unpause` brings back, fading in.
    void pause();
    void unpause();
    /// Fades out what is playing and drops the rest. The voice sounds on until `isRunning` turns false.
    void fadeOut();
    /// Stops at once and empties the queue.
    void clear();

private:
    struct Chunk {
        std::vector<short> samples;
        int channels = 0;
        int sampleRate = 0;
    };

    /// What the queue still holds from the point being played, after stopping it there.
    Chunk takeRest();
    /// Plays the first few milliseconds of `rest` fading to silence, and returns what comes after them.
    Chunk playFadingTail(Chunk rest);

    unsigned m_source = 0;
    std::array<unsigned, kChunkCount> m_buffers{};
    std::vector<unsigned> m_freeBuffers;
    std::deque<Chunk> m_queued;  // Copies of the chunks in the device's queue, in order.
    Chunk m_paused;
};

}  // namespace audio
