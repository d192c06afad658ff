/*
 * Forwards analytics, local notifications and share requests to the current host. The host is
 * looked up anew at each call, and without one the request is dropped silently, so callers need no
 * check but also get no sign of it.
 */
#include "System/HostBridges.h"

#include "core/FileSearch.h"
#include "host/Host.h"

void GoogleAnalyticsTracker::sendScreen(const std::string& name) {
    if (host::Host* host = host::current()) host->sendScreen(name);
}

void GoogleAnalyticsTracker::sendEvent(const std::string& category, const std::string& action, const std::string& label,
                                       int /*value*/) {
    if (host::Host* host = host::current()) host->sendEvent(category, action, label);
}

void LocalNotification::show(const std::string& text, int delaySeconds, int tag) {
    if (host::Host* host = host::current()) host->showLocalNotification(text, delaySeconds, tag);
}

void LocalNotification::cancel(int tag) {
    if (host::Host* host = host::current()) host->cancelLocalNotification(tag);
}

void ShareUtils::share(int shareType, const std::string& text, const std::string& url, const std::string& fileName,
                       int bonusType) {
    if (host::Host* host = host::current()) {
        // The host receives the full path that the file search gives, not the bare file name.
        host->share(shareType, text, url, engine::FileSearch::instance().fullPath(fileName), bonusType);
    }
}
