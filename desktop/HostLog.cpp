#include "desktop/HostLog.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <algorithm>
#include <cstdio>

namespace desktop {
namespace {

constexpr std::size_t kFileBytes = 2 * 1024 * 1024;
constexpr std::size_t kOlderFiles = 2;
constexpr std::size_t kLongestLine = 4000;
constexpr std::size_t kShortestSecret = 8;  // Masking a shorter text would only garble ordinary words.
constexpr std::string_view kMask = "********";

// Requests and answers can carry ids that this process has not met, such as one typed in for a device transfer.
void maskMember(std::string& line, const std::string& name) {
    const std::string key = '"' + name + '"';
    for (auto at = line.find(key); at != std::string::npos; at = line.find(key, at + 1)) {
        const auto open = line.find_first_not_of(": ", at + key.size());
        if (open == std::string::npos || line[open] != '"') continue;
        const auto close = std::min(line.find('"', open + 1), line.size());
        line.replace(open + 1, close - open - 1, kMask);
    }
}

void shorten(std::string& line) {
    if (line.size() <= kLongestLine) return;
    std::size_t end = kLongestLine;
    while (end > 0 && (line[end] & 0xc0) == 0x80) --end;
    line.replace(end, std::string::npos, "…");
}

}  // namespace

HostLog::HostLog(const std::string& path) {
    try {
        auto file = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, kFileBytes, kOlderFiles);
        m_logger = std::make_shared<spdlog::logger>("host", std::move(file));
        m_logger->set_pattern("%Y-%m-%d %H:%M:%S.%e %v");
        m_logger->flush_on(spdlog::level::info);  // The lines that matter most are the last before a crash.
    } catch (const spdlog::spdlog_ex& error) {
        std::fprintf(stderr, "no log is kept: %s\n", error.what());
    }
}

void HostLog::hide(const std::string& secret) {
    if (secret.size() >= kShortestSecret) m_secrets.insert(secret);
}

void HostLog::write(const std::string& kind, const std::string& line) {
    if (!m_logger) return;
    std::string entry = masked(line);
    shorten(entry);
    // A player's name or comment must not be able to forge an entry.
    std::ranges::replace_if(
        entry, [](unsigned char byte) { return byte < ' '; }, ' ');
    m_logger->info("[{}] {}", kind, entry);
}

std::string HostLog::masked(std::string line) const {
    for (const std::string& secret : m_secrets) {
        for (auto at = line.find(secret); at != std::string::npos; at = line.find(secret, at + kMask.size())) {
            line.replace(at, secret.size(), kMask);
        }
    }
    maskMember(line, "userId");
    maskMember(line, "userName");
    return line;
}

}  // namespace desktop
