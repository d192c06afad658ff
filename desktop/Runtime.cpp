/*
 * Points the engine's shared services (files, network, settings, host, director) at one profile
 * and one launch, and lets go of them in `stop`. `start` runs `open`, `openSound` and `launch` in
 * that order. The presence of `m_application` is the running state that `openSound`, `launch` and
 * `stop` check, and `m_inForeground` decides whether a frame ticks the director. The store stands
 * apart: `openProfile` opens it, frames and stops commit it, and the destructor closes it.
 */
#include "desktop/Runtime.h"

#include <sys/stat.h>

#include "anim/Packs.h"
#include "audio/AudioEngine.h"
#include "core/Disk.h"
#include "core/FileSearch.h"
#include "core/Store.h"
#include "desktop/Alert.h"
#include "engine/net/AssetUpdater.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/script/ScriptEngine.h"

namespace desktop {

using engine::Director;
using engine::Store;

Runtime::Runtime(Profile profile) : m_profile(std::move(profile)) {}

Runtime::~Runtime() {
    stop();
    Store::instance().close();
}

bool Runtime::openProfile(std::string& error) {
    const std::string& folder = m_profile.folder;
    // Only a folder made here is closed to other users; one that exists keeps its permissions.
    if (!engine::isFolder(folder) && (!engine::createFolders(folder) || chmod(folder.c_str(), S_IRWXU) != 0)) {
        error = "cannot create the profile folder " + folder;
        return false;
    }
    return Store::instance().open(m_profile.storeFile(), &error);
}

bool Runtime::start(Launch launch, std::string& error) {
    if (!open(std::move(launch), error)) return false;
    openSound();
    return this->launch(error);
}

bool Runtime::open(Launch launch, std::string& error) {
    stop();
    const std::string bundle = engine::installedAssetFolder() + "bundle";
    if (!engine::isFolder(bundle)) {
        error = "the game's assets are missing from " + bundle + "; ./run bakes them";
        return false;
    }
    engine::FileSearch::instance().open(bundle, m_profile.folder);
    engine::allowPlainHttp(launch.settings.allowHttp);
    engine::AssetUpdater::setServerUrl(launch.settings.assetAddress);
    // This move may empty the settings, so the two lines above must read from them first.
    host::setSettings(std::move(launch.settings));
    m_host = std::move(launch.host);
    host::setCurrent(m_host.get());
    Director::instance().setFrameSize({launch.pixels.width, launch.pixels.height});

    // The factory waits until files, settings, host and frame size are ready for whatever it
    // builds.
    m_application = launch.application();
    m_silent = launch.silent;
    return true;
}

void Runtime::openSound() {
    if (isRunning()) host::listener().initAudio({.silent = m_silent});
}

bool Runtime::launch(std::string& error) {
    if (!isRunning()) return false;
    m_inForeground = m_application->launch();
    // A failed launch leaves the flag false, so `stop` frees the application without telling it to
    // enter the background.
    if (!m_inForeground) {
        error = "the game did not start";
        stop();
    }
    return isRunning();
}

void Runtime::stop() {
    if (!isRunning()) return;
    setInForeground(false);

    // The scene goes first, since its destructors use the game's services. The second shut-down frees what only
    // those services still held.
    Director::shutDown();
    m_application.reset();
    // The host is withdrawn before it is freed, so that the current host is never a dead one.
    host::setCurrent(nullptr);
    m_host.reset();
    Director::shutDown();

    engine::ScriptEngine::instance().reset();
    anim::reset();
    audio::shutdown();
    Store::instance().commit();
}

bool Runtime::isQuitRequested() const {
    return isRunning() && Director::instance().isQuitRequested();
}

void Runtime::step(float seconds) {
    if (m_inForeground) Director::instance().tick(seconds);
    Store::instance().commit();
}

void Runtime::releaseKey(engine::Key key) {
    if (!isAlertOpen()) Director::instance().keyReleased(key);
}

void Runtime::setInForeground(bool inForeground) {
    // Setting the same state again does nothing, so a repeated call does not notify the
    // application twice.
    if (std::exchange(m_inForeground, inForeground) == inForeground) return;
    if (inForeground) {
        m_application->enterForeground();
    } else {
        m_application->enterBackground();
    }
    Store::instance().commit();
}

}  // namespace desktop
