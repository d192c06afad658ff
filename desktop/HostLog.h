// The host's rotating log in the profile: breadcrumbs, analytics, attribution, notifications and shares.
// It never holds a login id, which is the account's password.
#pragma once

#include <memory>
#include <set>
#include <string>

namespace spdlog {
class logger;
}

namespace desktop {

class HostLog {
public:
    /// A log whose file cannot be written says so once on standard error; the game goes on without it.
    explicit HostLog(const std::string& path);

    /// From here on `secret` is masked wherever it turns up.
    void hide(const std::string& secret);
    void write(const std::string& kind, const std::string& line);

private:
    std::string masked(std::string line) const;

    std::shared_ptr<spdlog::logger> m_logger;
    std::set<std::string> m_secrets;
};

}  // namespace desktop
