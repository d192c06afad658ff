// The home room: the current deck, the news, the presents, the banners, and a television when a video is on offer.
#pragma once

#include <optional>
#include <vector>

#include "Game/Home/HomeChara.h"
#include "System/Screen.h"

class Home : public Screen {
public:
    /// `showNews` opens the news, and after it the login bonuses.
    void Setting(bool showNews);
    void update(float seconds) override;

private:
    /// Where a banner leads.
    enum class BannerType { Stage, Gacha };

    void placeCharas();
    void addBanners();
    void startTutorial();
    static void homeChange(BannerType type, int value);
    void zsort();
    void incentiveChance();
    void offerVideo(int rewardRow);

    std::vector<Ref<HomeChara>> m_charas;
    Ref<Node> m_presentBadge;
    Ref<Text> m_presentNumber;
    Ref<Node> m_tv;
    int m_presentCount = 0;
    /// The row of "movie_incentive" that is on offer.
    std::optional<int> m_pendingReward;
};
