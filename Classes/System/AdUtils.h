// The host's rewarded videos, attribution events and community page, and the paid stones kept on the device.
#pragma once

#include <functional>
#include <string>

class AdUtils {
public:
    static void initPlatform() {}
    static void reset();

    /// The balance of paid stones.
    static int getPoint();
    static void setPoint(int point);

    /// Whether the host has a rewarded video ready.
    static bool loadMovieCheck();
    static bool loadChartboostMovieCheck() { return false; }
    /// `onEnd` runs when the host reports the video's end, which may be after the screen that asked has closed.
    static void showMovie(std::function<void()> onEnd);
    static void showMovieEnd();

    /// Counts towards every third call, once the tutorial is finished.
    static void showInterstitial(bool force);
    static void showInterstitial(int kind);
    static void showBanner(int kind = 0);

    static void openOfficialCommunity();

    /// Reports a milestone such as "TUTORIAL_3" or "SPOT_BATTLE_WIN".
    static void sendAdjustEvent(const std::string& tag);
    /// Empty for a tag that the attribution service does not know.
    static std::string getEventToken(const std::string& tag);
};
