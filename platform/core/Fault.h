// Where the engine and the game say that content is missing or broken: a node, an asset, a column, a script.
// The game carries on; the scripted player and the tests fail on it.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// The message names the file or node and the place in it. Main thread only.
void reportFault(const std::string& message);

/// Replaces the receiver of faults (at first, standard error) and returns the one before.
using FaultHandler = std::function<void(const std::string&)>;
FaultHandler setFaultHandler(FaultHandler handler);

/// Collects the faults reported during its life, in place of the usual receiver.
class FaultLog {
public:
    FaultLog();
    ~FaultLog();
    FaultLog(const FaultLog&) = delete;
    FaultLog& operator=(const FaultLog&) = delete;

    const std::vector<std::string>& messages() const { return m_messages; }
    bool mentions(const std::string& text) const;

private:
    std::vector<std::string> m_messages;
    FaultHandler m_previous;
};

}  // namespace engine
