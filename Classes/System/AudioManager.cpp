/*
 * Plays three kinds of sound, each with its own storage: bank effects by number, streamed effects
 * by full path, and a single music stream. Effects are opened on first use and then kept for
 * replay until they are cleared. File names pass through findSound, so a bare name and a full path
 * lead to the same sound. Streamed effects and music have separate mixers, so the music volume
 * does not touch the effects.
 */
#include "System/AudioManager.h"

#include "System/Format.h"
#include "System/Log.h"
#include "System/UserDefaultCache.h"
#include "anim/Packs.h"
#include "audio/Bank.h"
#include "core/Fault.h"
#include "core/FileSearch.h"

namespace {

constexpr int kBehaviorSoundCount = 5;
constexpr int kCommonBehaviorId = 0;

std::unique_ptr<AudioManager> s_instance;

bool isSwitchedOn(const std::string& setting) {
    return localStore().getBoolForKey(setting, true);
}

// The name is tried as given first and then under "sound/", which is why a full path works as well
// as a bare file name.
std::string findSound(const std::string& file) {
    const auto& files = engine::FileSearch::instance();
    const std::string path = files.fullPath(file);
    return path.empty() ? files.fullPath("sound/" + file) : path;
}

std::string requireSound(const std::string& file) {
    // An empty name is a valid way to ask for no sound, so only a name that cannot be found is
    // reported.
    if (file.empty()) return {};
    std::string path = findSound(file);
    if (path.empty()) engine::reportFault(file + ": no such sound file");
    return path;
}

std::string behaviorSoundName(int id, int index) {
    return sret("behavior_%03d_%d.mp3", id, index);
}

}  // namespace

void initAudio(audio::Output output) {
    audio::start(output);
}

AudioManager* AudioManager::getInstance() {
    if (!s_instance) s_instance = std::make_unique<AudioManager>();
    return s_instance.get();
}

void AudioManager::destroyInstance() {
    // Goes through s_instance and not getInstance, which would create a manager just to destroy
    // it.
    if (s_instance) s_instance->destroy();
    s_instance.reset();
}

AudioManager::AudioManager() = default;
// Defined here because the header only declares audio::Bank, and destroying the unique_ptr needs
// the complete type.
AudioManager::~AudioManager() = default;

void AudioManager::init() {
    m_musicMixer.setVolume(1.0f);
    m_simpleMixer.setVolume(1.0f);
}

void AudioManager::loadBank(const std::string& file) {
    const std::string path = requireSound(file);
    // These sounds were made by the old bank, so they go before it is replaced. Their numbers
    // would otherwise keep playing the old bank's effects.
    m_bankSounds.clear();
    m_bank = path.empty() ? nullptr : audio::Bank::load(path);
}

void AudioManager::playSe(int number) {
    // The setting is read on each call, so a change by the player counts from the next effect on.
    if (number == static_cast<int>(Se::None) || !m_bank || !isSwitchedOn("se")) return;
    if (!m_bankSounds.contains(number)) {
        auto sound = m_bank->createSound(number);
        // A failed sound is not stored, so the next call tries again and the map never holds a
        // null.
        if (!sound) return;
        m_bankSounds[number] = std::move(sound);
    }
    m_bankSounds[number]->play();
}

void AudioManager::stopSe(int number) {
    if (const auto found = m_bankSounds.find(number); found != m_bankSounds.end()) found->second->stop();
}

void AudioManager::seAllStop() {
    for (const auto& [number, sound] : m_bankSounds) sound->stop();
}

void AudioManager::playSimpleSe(const std::string& file) {
    if (!isSwitchedOn("se")) return;
    const std::string path = requireSound(file);
    gameLog(sret("playSimpleSe fullpath:%s", path));
    if (path.empty()) return;

    if (audio::Sound* sound = simpleSound(path)) {
        // A sound that ended while the game was hurried missed the return to normal speed.
        if (!m_fast) sound->setSpeed(1.0f);
        sound->play();
    }
    gameLog(sret("playSimpleSe fullpath:end %s", path));
}

// Keyed by full path, so replaying a file uses the same Sound object. The mixer is attached once,
// when the stream is opened.
audio::Sound* AudioManager::simpleSound(const std::string& fullPath) {
    if (!m_simpleSounds.contains(fullPath)) {
        auto sound = audio::Sound::openStream(fullPath);
        if (!sound) return nullptr;
        sound->setMixer(&m_simpleMixer);
        m_simpleSounds[fullPath] = std::move(sound);
    }
    return m_simpleSounds[fullPath].get();
}

void AudioManager::stopSimpleSe(const std::string& file) {
    // Uses findSound, so stopping a file that does not exist reports no fault.
    if (const auto found = m_simpleSounds.find(findSound(file)); found != m_simpleSounds.end()) found->second->stop();
}

void AudioManager::stopSimpleSeAll() {
    for (const auto& [path, sound] : m_simpleSounds) sound->stop();
}

void AudioManager::resetSimpleSeAll() {
    m_simpleSounds.clear();
}

void AudioManager::setPlaySimpleSpeed(float speed) {
    for (const auto& [path, sound] : m_simpleSounds) {
        if (sound->isPlaying()) sound->setSpeed(speed);
    }
}

void AudioManager::changePlaySimpleSpeed() {
    // Acts only when the flag has changed since the last call, so frequent calls cost little.
    if (m_fast == anim::isFast()) return;
    m_fast = anim::isFast();
    setPlaySimpleSpeed(m_fast ? anim::kFastSpeed : 1.0f);
}

// For key "se_2" and id 7 it looks for behavior_007_2.mp3 and falls back to behavior_000_2.mp3.
// True means the key was recognised, even if effects are switched off and nothing is heard.
bool AudioManager::playBehaviorSe(const std::string& key, int id) {
    for (int index = 0; index < kBehaviorSoundCount; ++index) {
        if (key != sret("se_%d", index)) continue;
        stopSimpleSeAll();
        const bool hasOwn = !findSound(behaviorSoundName(id, index)).empty();
        playSimpleSe(behaviorSoundName(hasOwn ? id : kCommonBehaviorId, index));
        return true;
    }
    return false;
}

void AudioManager::playBackgroundMusic(const std::string& file, int loopCount, float volume) {
    const std::string path = requireSound(file);
    // Returns before the loop count and volume are touched, so a repeated request leaves the
    // running music as it is.
    if (path == m_musicPath) return;

    m_musicPath = path;
    m_music = path.empty() ? nullptr : audio::Sound::openStream(path);
    gameLog(sret("fullpath:%s bgm:%s", path, file));
    if (!m_music) return;

    // The volume comes first, so that not a moment of muted music is heard.
    setBackgroundMusicVolume(isSwitchedOn("bgm") ? volume : 0.0f);
    m_music->setLoopCount(loopCount);
    m_music->setMixer(&m_musicMixer);
    m_music->play();
}

// Does not look at the "bgm" setting. Music started with the setting off plays at volume 0, so a
// call here makes it audible without a restart.
void AudioManager::setBackgroundMusicVolume(float volume) {
    m_musicMixer.setVolume(volume);
}

void AudioManager::stop() {
    // Without this, the next request for the same music would count as already playing and be
    // ignored.
    m_musicPath.clear();
    m_music.reset();
}

void AudioManager::suspned() {
    audio::suspend();
}

void AudioManager::resume() {
    audio::resume();
}

void AudioManager::update() {
    audio::update();
}

// Sounds go before the bank they came from, and the engine is shut down last, when no sound is
// left to use it.
void AudioManager::destroy() {
    resetSimpleSeAll();
    m_bankSounds.clear();
    m_bank.reset();
    stop();
    audio::shutdown();
}
