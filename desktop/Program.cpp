#include "desktop/Program.h"

#include <cstdlib>
#include <thread>

#include "desktop/DesktopHost.h"
#include "desktop/FrameLoop.h"
#include "desktop/SettingsFile.h"
#include "engine/scene/Director.h"
#include "server/Server.h"

namespace desktop {
namespace {

constexpr const char* kTitle = "Soul Capsule";

std::string defaultProfile() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && data[0] == '/') return std::string(data) + "/soul-capsule";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/soul-capsule";
}

bool isWebAddress(const std::string& address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

}  // namespace

bool runProgram(const ProgramOptions& options, ApplicationFactory application, std::string& error) {
    const Profile profile{options.profileDir.empty() ? defaultProfile() : options.profileDir};
    // Declared so that the game stops while its window and its server are still there.
    server::Server ownServer({.dataDir = profile.serverFolder()});
    std::unique_ptr<Window> window;
    Runtime runtime(profile);
    if (!runtime.openProfile(error)) return false;

    std::optional<host::Settings> settings = readSettings(profile.settingsFile(), error);
    if (!settings) return false;
    settings->allowHttp |= options.allowHttp;
    std::string serverUrl = options.serverUrl.empty() ? settings->serverAddress : options.serverUrl;
    if (serverUrl.empty()) {
        if (!ownServer.start(&error)) return false;
        serverUrl = ownServer.url();
    } else if (!isWebAddress(serverUrl)) {
        error = "the server's address must start with https:// or http://, unlike " + serverUrl;
        return false;
    }
    useServer(*settings, serverUrl);

    window = Window::prepare(options.size, error);
    if (!window) return false;
    Launch launch{.application = std::move(application),
                  .host = std::make_unique<DesktopHost>(profile.logFile()),
                  .settings = std::move(*settings),
                  .pixels = window->plannedSize()};
    // The game sets itself up while the GL driver loads, which takes about as long. It touches no GL, and the
    // main thread takes it over whole once both are done. The first frame then gives the window's real pixels.
    // Then the game reads the pictures of its first frame too. The sound starts once that frame is shown: the frame
    // needs none of it, and its threads could not start while the loader is busy with the driver.
    if (!runtime.open(std::move(launch), error)) return false;
    std::string startError;
    bool started = false;
    engine::Renderer::Pictures firstFrame;
    std::thread setUp([&] {
        started = runtime.launch(startError);
        if (started) firstFrame = engine::Renderer::readAhead(engine::Director::instance());
    });
    const bool shown = window->show(kTitle, error);
    setUp.join();
    if (!shown) return false;
    if (!started) {
        error = startError;
        return false;
    }

    FrameLoop(*window, runtime, std::move(firstFrame)).run();
    return true;
}

}  // namespace desktop
