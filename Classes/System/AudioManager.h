// All of the game's sound: numbered effects from the bank, "simple" effects streamed from files (voices and
// jingles), and one background music. It honours the player's "bgm" and "se" settings.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "System/Se.h"
#include "audio/AudioEngine.h"
#include "audio/Mixer.h"
#include "audio/Sound.h"

namespace audio {
class Bank;
}

using audio::kLoopForever;
constexpr int kPlayOnce = 0;

/// The host calls this before the game starts. Without it the game runs silent.
void initAudio(audio::Output output = audio::Output::Device);

class AudioManager {
public:
    static AudioManager* getInstance();
    /// `destroy`s and forgets the instance, so that the game can start again in the same process.
    static void destroyInstance();

    AudioManager();
    ~AudioManager();

    void init();
    void loadBank(const std::string& file);

    /// `Se::None` plays nothing.
    void playSe(Se effect) { playSe(static_cast<int>(effect)); }
    void playSe(int number);
    void stopSe(Se effect) { stopSe(static_cast<int>(effect)); }
    void stopSe(int number);
    void seAllStop();

    void playSimpleSe(const std::string& file);
    void stopSimpleSe(const std::string& file);
    void stopSimpleSeAll();
    void resetSimpleSeAll();
    void setPlaySimpleSpeed(float speed);
    /// Makes the playing simple effects follow the fast-animation flag.
    void changePlaySimpleSpeed();

    /// For a motion's user-data key "se_0" to "se_4": cuts the simple effects short and plays that sound of the card
    /// or character `id`, or the common one if it has none of its own. False for any other key.
    bool playBehaviorSe(const std::string& key, int id);

    /// Asking for the current music changes nothing; an empty name ends the music.
    void playBackgroundMusic(const std::string& file, int loopCount, float volume);
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return m_musicMixer.volume(); }
    /// The full path of the music last started, which `playBackgroundMusic` accepts. Empty after `stop`.
    const std::string& getCurrentMusicPath() const { return m_musicPath; }
    /// Stops the music.
    void stop();

    void suspned();
    void resume();
    void update();
    /// Drops every sound and shuts the audio engine down.
    void destroy();

private:
    /// Opens and caches it on first use. Null when it cannot be opened.
    audio::Sound* simpleSound(const std::string& fullPath);

    std::unique_ptr<audio::Bank> m_bank;
    audio::Mixer m_musicMixer{"bgm"};
    audio::Mixer m_simpleMixer{"simple_se"};
    std::map<int, std::unique_ptr<audio::Sound>> m_bankSounds;
    std::map<std::string, std::unique_ptr<audio::Sound>> m_simpleSounds;
    std::unique_ptr<audio::Sound> m_music;
    std::string m_musicPath;
    bool m_fast = false;
};
