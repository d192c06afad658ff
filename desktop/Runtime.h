// Boots the platform for one player, runs an application on it frame by frame, and takes it all down again.
// The desktop program and the scripted player both stand on it. One at a time, on the main thread, though `launch` may
// run on another while the main thread does no game work and waits for it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "desktop/Window.h"
#include "engine/scene/Application.h"
#include "host/Host.h"

namespace engine {
enum class Key;
}

namespace desktop {

using ApplicationFactory = std::function<std::unique_ptr<engine::Application>()>;

/// Soul Capsule itself.
std::unique_ptr<engine::Application> makeGame();

/// A player's folder. The game's downloads lie in its "assets".
struct Profile {
    std::string folder;

    std::string storeFile() const { return folder + "/store.db"; }
    std::string settingsFile() const { return folder + "/settings.json"; }
    std::string logFile() const { return folder + "/logs/host.log"; }
    std::string serverFolder() const { return folder + "/server"; }
};

struct Launch {
    ApplicationFactory application;
    std::unique_ptr<host::Host> host;
    host::Settings settings;
    Extent pixels;
    bool silent = false;
};

class Runtime {
public:
    explicit Runtime(Profile profile);
    ~Runtime();

    /// Creates the profile if need be and takes hold of its store. Fails while another process has it.
    bool openProfile(std::string& error);
    const Profile& profile() const { return m_profile; }

    bool start(Launch launch, std::string& error);
    /// `start` in steps, for a program that loads its GL driver meanwhile. `open` makes the application, on the main
    /// thread; `launch` runs it and may run on another thread while the main thread does no game work. `launch` fails
    /// if `open` did. The sound may start later, with `openSound` on the main thread: what the game played until
    /// then begins with it.
    bool open(Launch launch, std::string& error);
    bool launch(std::string& error);
    void openSound();
    /// Frees the application, its scene and its host. The profile stays open for another start.
    void stop();
    bool isRunning() const { return m_application != nullptr; }
    bool isQuitRequested() const;

    /// One frame, whose writes to the store reach the disk together.
    void step(float seconds);

    /// The game hears no keys while an alert of the host's is open.
    void releaseKey(engine::Key key);

    bool isInForeground() const { return m_inForeground; }
    void setInForeground(bool inForeground);

private:
    Profile m_profile;
    std::unique_ptr<host::Host> m_host;
    std::unique_ptr<engine::Application> m_application;
    bool m_inForeground = false;
    bool m_silent = false;
};

}  // namespace desktop
