// The inside of a Session, shared by the files that implement it.
#pragma once

#include <chrono>

#include "core/Fault.h"
#include "desktop/Runtime.h"
#include "tools/playtest/Camera.h"
#include "tools/playtest/Session.h"

namespace playtest {

/// A folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

struct Session::State {
    explicit State(Options options);
    ~State();

    Options options;
    TemporaryFolder scratch;
    std::unique_ptr<TestServer> server;
    Camera camera;
    HostScript hostScript;
    desktop::Runtime runtime;
    PlayerHost* host = nullptr;  ///< the running game's

    engine::FaultHandler faultHandlerBefore;
    std::vector<std::string> faults;
    std::vector<std::string> allowedFaults;

    std::vector<std::string> sounds;

    std::int64_t frames = 0;
    std::chrono::steady_clock::time_point nextFrameTime;
    std::optional<engine::Vec2> finger;
};

}  // namespace playtest
