// One playable sound: a file streamed from disk, or an effect of a `Bank`. It sounds once at a time, so playing it
// again restarts it. Destroying it stops it.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace audio {

class Decoder;
class Mixer;
class Voice;

constexpr int kLoopForever = -1;

class Sound {
public:
    /// Null, after a fault that names the file, when it is missing or is not a sound.
    static std::unique_ptr<Sound> openStream(const std::string& fullPath);

    /// Tells `observer` the name of every sound as it starts, on a silent engine too. An empty one ends that.
    static void observe(std::function<void(const std::string&)> observer);

    /// `name` is the file's name, or the effect's number.
    Sound(std::unique_ptr<Decoder> decoder, std::string name);
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    void play();
    void stop();
    /// True while suspended too. With a silent engine a sound never ends by itself, and it begins from its start
    /// when the engine starts to play.
    bool isPlaying() const { return m_playing; }

    /// How often the next `play` repeats after its first pass: 0 plays once, `kLoopForever` never ends.
    void setLoopCount(int count) { m_loopCount = count; }
    int loopCount() const { return m_loopCount; }

    /// Changes the pitch along with the speed.
    void setSpeed(float speed);
    float speed() const { return m_speed; }

    /// Null, as at first, is the master mixer.
    void setMixer(Mixer* mixer);
    Mixer* mixer() const { return m_mixer; }

private:
    friend class Playback;

    /// `play` without telling the observer.
    void begin();
    void applyLevels();
    void feed();
    int decode(short* samples, int frames);

    std::unique_ptr<Decoder> m_decoder;
    std::string m_name;
    std::unique_ptr<Voice> m_voice;
    Mixer* m_mixer = nullptr;
    float m_speed = 1.0f;
    int m_loopCount = 0;
    int m_loopsLeft = 0;
    bool m_playing = false;
    bool m_drained = false;
};

}  // namespace audio
