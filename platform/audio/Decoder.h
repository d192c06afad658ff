// Where a sound's samples come from. Private to the audio engine.
#pragma once

namespace audio {

class Decoder {
public:
    virtual ~Decoder() = default;

    /// Goes to the first sample, loading what is needed on first use. False, after a fault, when that fails.
    virtual bool rewind() = 0;
    /// Fills `samples` with up to `frames` interleaved frames and returns how many; 0 at the end.
    virtual int read(short* samples, int frames) = 0;

    /// Both are known after a successful `rewind`.
    virtual int channels() const = 0;
    virtual int sampleRate() const = 0;
};

}  // namespace audio
