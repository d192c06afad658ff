/*
 * Sends each fault to the handler in force, or to stderr without one.
 */
#include "core/Fault.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace engine {
namespace {
FaultHandler s_handler;
}

void reportFault(const std::string& message) {
    if (s_handler) {
        s_handler(message);
    } else {
        std::fprintf(stderr, "fault: %s\n", message.c_str());
    }
}

FaultHandler setFaultHandler(FaultHandler handler) {
    return std::exchange(s_handler, std::move(handler));
}

// The handler holds `this`, so a log must stay in place while installed, and nested logs must end
// in reverse order for each to restore the right predecessor.
FaultLog::FaultLog() : m_previous(setFaultHandler([this](const std::string& text) { m_messages.push_back(text); })) {}

FaultLog::~FaultLog() {
    setFaultHandler(std::move(m_previous));
}

bool FaultLog::mentions(const std::string& text) const {
    return std::ranges::any_of(m_messages, [&](const std::string& line) { return line.find(text) != line.npos; });
}

}  // namespace engine
