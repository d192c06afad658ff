// One channel of the output: a queue of sample chunks that the device plays in order. Private to the audio engine.
#pragma once

#include <array>
#include <vector>

namespace audio {

class Voice {
public:
    /// A full queue holds two seconds, which outlasts a slow frame even at the highest speed the game uses.
    static constexpr int kChunkCount = 8;
    static constexpr int kChunkFrames = 8192;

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
    void pause();
    /// Stops and empties the queue.
    void clear();

private:
    unsigned m_source = 0;
    std::array<unsigned, kChunkCount> m_buffers{};
    std::vector<unsigned> m_freeBuffers;
};

}  // namespace audio
