// The host's one-way services: analytics, local notifications and sharing.
#pragma once

#include <string>

class GoogleAnalyticsTracker {
public:
    static void setup() {}
    static void sendScreen(const std::string& name);
    /// The host takes no value, so it goes no further.
    static void sendEvent(const std::string& category, const std::string& action, const std::string& label,
                          int value = 0);
};

class LocalNotification {
public:
    static void show(const std::string& text, int delaySeconds, int tag);
    static void cancel(int tag);
};

class ShareUtils {
public:
    static void share(int shareType, const std::string& text, const std::string& url, const std::string& fileName,
                      int bonusType);
    /// Sharing earns no bonus in this game.
    static void Result(int /*bonusType*/) {}
};
