/*
 * Passes advertising, attribution and community requests to the host, and keeps the point balance
 * in the local store. The host is looked up for each request and may be absent, in which case the
 * request is dropped. Two statics carry state between calls: the callback for the end of a video
 * and the count of interstitial calls.
 */
#include "System/AdUtils.h"

#include "System/Format.h"
#include "System/HostBridges.h"
#include "System/Log.h"
#include "System/UserDefaultCache.h"
#include "host/Host.h"

namespace {

constexpr const char* kPointKey = "user_point";
constexpr int kRewardedVideo = 1;
constexpr unsigned kCallsPerInterstitial = 3;
constexpr int kTutorialFinished = 9;

std::function<void()> s_onMovieEnd;
unsigned s_interstitialCalls = 0;

}  // namespace

void AdUtils::reset() {
    // Dropping the callback keeps a video that ends after the reset from calling into what was
    // there before.
    s_onMovieEnd = nullptr;
    s_interstitialCalls = 0;
}

int AdUtils::getPoint() {
    return localStore().getIntegerForKey(kPointKey);
}

void AdUtils::setPoint(int point) {
    localStore().setIntegerForKey(kPointKey, point);
}

bool AdUtils::loadMovieCheck() {
    host::Host* host = host::current();
    return host && host->loadMovieCheck();
}

void AdUtils::showMovie(std::function<void()> onEnd) {
    // Stored before the host is asked, so it is in place however soon the end is reported. A new
    // request replaces the earlier callback.
    s_onMovieEnd = std::move(onEnd);
    if (host::Host* host = host::current()) host->showMovie(kRewardedVideo);
}

void AdUtils::showMovieEnd() {
    // A copy, because the callback may ask for the next video.
    if (const auto onEnd = s_onMovieEnd) onEnd();
}

void AdUtils::showInterstitial(bool force) {
    // The count goes up before force is looked at, so forced calls count too. Unforced, calls 3, 6
    // and 9 are due.
    const bool due = ++s_interstitialCalls % kCallsPerInterstitial == 0 || force;
    if (due && localStore().getIntegerForKey("tutorial") >= kTutorialFinished) showInterstitial(0);
}

void AdUtils::showInterstitial(int kind) {
    gameLog(sret("showInterstitial %d", kind));
    // Kind 0 is logged but not passed to the host.
    if (host::Host* host = host::current(); host && kind != 0) host->showInterstitial(kind);
}

void AdUtils::showBanner(int kind) {
    if (host::Host* host = host::current()) host->createBanner(kind);
}

void AdUtils::openOfficialCommunity() {
    if (host::Host* host = host::current()) host->openOfficialCommunity();
}

void AdUtils::sendAdjustEvent(const std::string& tag) {
    GoogleAnalyticsTracker::sendEvent("adjust", tag, "tag");
    gameLog(tag);
    if (host::Host* host = host::current()) host->sendAdjustEvent(getEventToken(tag));
}

std::string AdUtils::getEventToken(const std::string& tag) {
    // A lookup with find adds no entry for an unknown tag.
    const auto& tokens = host::settings().eventTokens;
    const auto found = tokens.find(tag);
    return found == tokens.end() ? "" : found->second;
}
