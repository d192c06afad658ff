/*
 * Asks a time service for the current time and judges the device's clock by it. The answer runs
 * through serviceTime, which yields no time for an unusable page, and judge, which turns the time
 * into a result. The checker holds the target from the request until the result has been told.
 */
#include "System/NtpChecker.h"

#include <cstdlib>
#include <optional>

#include "System/Format.h"
#include "System/Log.h"
#include "System/TextUtils.h"
#include "System/TimeUtils.h"
#include "core/Clock.h"
#include "host/Settings.h"

namespace {

constexpr double kTimeoutSeconds = 5;
constexpr std::int64_t kToleranceSeconds = 299;
constexpr int kHttpOk = 200;

/// The service answers with a page whose body is "<seconds>.<fraction>".
std::optional<std::int64_t> serviceTime(const engine::HttpResponse& response) {
    constexpr std::string_view kOpeningTag = "<BODY>";
    const auto opening = response.body.find(kOpeningTag);
    // Without an opening tag this search starts at npos and finds nothing, so the test of
    // `closing` covers both tags.
    const auto closing = response.body.find("</BODY>", opening);
    if (response.status != kHttpOk || closing == std::string::npos) return std::nullopt;

    const std::string text = response.body.substr(0, closing).substr(opening + kOpeningTag.size());
    gameLog(text);
    const auto pieces = split(text, '.');
    // "1700000000.25" gives two pieces; a text without a fraction gives one and counts as
    // undetermined.
    if (pieces.size() != 2) return std::nullopt;
    return std::strtoll(pieces[0].c_str(), nullptr, 10);
}

NtpResult judge(std::optional<std::int64_t> time) {
    if (!time) {
        gameLog("NTP check : Unknown");
        return NtpResult::Undetermined;
    }
    gameLog(sret("time :%s", nowtimeby(*time)));
    const std::int64_t now = engine::now();
    // Both ends count: 299 seconds of difference still agree, 300 don't.
    const bool agrees = *time >= now - kToleranceSeconds && *time <= now + kToleranceSeconds;
    gameLog(agrees ? "NTP check : OK" : "NTP check : NG");
    return agrees ? NtpResult::Ok : NtpResult::Ng;
}

}  // namespace

void NtpChecker::check(engine::Object& target, std::function<void(NtpResult)> onResult) {
    m_http.cancelAll();
    m_target = target;
    m_http.send({.url = host::settings().timeServiceAddress, .timeoutSeconds = kTimeoutSeconds},
                [this, onResult = std::move(onResult)](const engine::HttpResponse& response) {
                    // Moved out first, so that a new check started by onResult can store its own
                    // target without losing it when this one ends.
                    const auto keptUntilTold = std::move(m_target);
                    if (onResult) onResult(judge(serviceTime(response)));
                });
}
