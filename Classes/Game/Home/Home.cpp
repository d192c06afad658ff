/*
 * Builds the home room and keeps it current. Setting lays out the deck's characters and then
 * starts the tutorial tour or the news, whose closing leads to the login bonuses. Each update
 * sorts the characters by depth, refreshes the present badge and shows the television while
 * m_pendingReward holds a row. That row is drawn by incentiveChance, shown by offerVideo and
 * cleared once the player declines or starts the video; the reward itself is requested after the
 * video, independently of this screen.
 */
#include "Game/Home/Home.h"

#include "Game/GameManager.h"
#include "Game/Menu/PresentBox.h"
#include "Game/ModeMusic.h"
#include "Game/Records/PlayerRecords.h"
#include "Game/Records/Reward.h"
#include "Game/Request.h"
#include "Game/TutorialCourse.h"
#include "Game/TutorialFocus.h"
#include "Game/TutorialTour.h"
#include "System/AdUtils.h"
#include "System/AudioManager.h"
#include "System/Effects.h"
#include "System/IncentivePopup.h"
#include "System/MasterData.h"
#include "System/News.h"
#include "System/Random.h"
#include "engine/scene/Director.h"
#include "engine/ui/ListView.h"

namespace {

// Counted on the director's frames, not from the opening of home; at 60 frames a second it is
// about 8.3 seconds.
constexpr int kFramesBetweenOffers = 500;

/// Belongs to no screen: home may be long gone when the video ends.
void claimVideoReward(int rewardRow) {
    AdUtils::sendAdjustEvent(sret("MOVIE_%d", rewardRow));
    const auto resumeMusic = [] { modeMusic().play(); };
    const auto announce = [resumeMusic](const Json&) {
        playSe(Se::Success);
        showNotice("動画視聴成功", "報酬をゲットしました！", {"閉じる", resumeMusic});
    };
    // The success notice waits for the server's answer. On failure there is no notice, but the
    // music still resumes.
    sendScript("insentive_add.js", incentiveRequest(Reward::fromRow(masterRow("movie_incentive", rewardRow))), announce,
               [resumeMusic](int) { resumeMusic(); });
}

}  // namespace

void Home::Setting(bool showNews) {
    loadMenu("Home.csb");
    playMenu("start");
    onRelease(at<Button>("news_button"), Se::Button, [] { showWebPage("お知らせ", "/news"); });
    onRelease(at<Button>("present_button"), Se::Button, [this] {
        screens().openDialog<PresentBox>().Setting(
            guarded([this] { m_presentCount = playerRecords().getPresentBoxNum(); }));
    });
    placeCharas();

    // The tutorial step goes first: while it is on, neither the news nor the login bonuses behind
    // it open, even if showNews is set.
    if (tutorialState().getTutorial() == kTutorialHome) {
        startTutorial();
    } else if (showNews) {
        at("message_home_bg").setVisible(true);
        const auto hideVeil = guarded([this] { at("message_home_bg").setVisible(false); });
        game().startNews(
            [hideVeil] {
                hideVeil();
                game().loginBonusCheck();
            },
            true);
    }
    if (tutorialState().isTutorialFinished()) {
        addBanners();
        m_presentCount = playerRecords().getPresentBoxNum();
    }

    // These references must be filled before the update(0) below, which uses them without a check.
    m_presentBadge = at("present_button/badge");
    m_presentNumber = at<Text>("present_button/badge/num");
    m_tv = at("tv");
    setUpDownAnimeStart(at("tv/icon"), 25, 0.5f);
    onRelease(passThrough(at<Button>("tv/button")), Se::None, [this] {
        if (m_pendingReward) offerVideo(*m_pendingReward);
    });
    update(0);
}

void Home::placeCharas() {
    const UserDeckData::Deck& deck = playerRecords().getDeck().decks[playerRecords().getCurrentDeck()];
    // An empty slot is skipped without moving the others up: with slots 0 and 2 filled, the
    // figures are player_0 and player_2 at chara_pos_0 and chara_pos_2, while m_charas holds two
    // entries.
    for (int slot = 0; slot < UserDeckData::kSlotCount; ++slot) {
        if (deck[slot].empty()) continue;
        auto& chara = at("chara").add(create<HomeChara>(), sret("player_%d", slot));
        chara.Setting(playerRecords().getCharaData(deck[slot]).masterId, false, slot);
        chara.setPosition(at(sret("chara_pos_%d", slot)).position());
        m_charas.emplace_back(chara);
    }
}

void Home::addBanners() {
    for (const auto& [id, row] : masterTable("home_banner")) {
        if (convertInteger(row, "visible") == 0) continue;
        Node& line = loadLayout("banner.csb");
        line.setName("line");
        auto& button = line.at<Button>("button");
        button.setTexture(convertString(row, "banner"));
        setMaskFlash(button.at("mask_data"), 0.7f);

        // Captures plain values and calls a static function, because the change of mode removes
        // this page while the action is still running.
        const auto jump = [type = BannerType{convertInteger(row, "type")}, value = convertInteger(row, "value")] {
            homeChange(type, value);
            playSe(Se::Decide);
        };
        onTapOrHold(passThrough(button), {.onTap = jump, .pressSe = Se::None, .swellSeconds = 0});
        at<ListView>("banner_list").appendWrapped(line);
    }
}

void Home::homeChange(BannerType type, int value) {
    // Set before changeMode, which builds the new screen within the call, and put back to -1
    // afterwards so that a later, ordinary visit does not find the banner's value.
    game().setHomeChangeValue(value);
    if (type == BannerType::Stage) game().changeMode(Mode::Stage);
    if (type == BannerType::Gacha) game().changeMode(Mode::Gacha);
    game().setHomeChangeValue(-1);
}

void Home::startTutorial() {
    // The last highlight stays on for the draw screen.
    tutorialTour({{14, focus::kWholeScreen},
                  {15, focus::kHeaderPlayer},
                  {16, focus::kHeaderPurse},
                  {17},
                  {18, focus::kFooterCollection},
                  {19, focus::kFooterTraning},
                  {20, focus::kFooterStages},
                  {21, focus::kFooterMenu},
                  {22, focus::kFooterDraw}},
                 [] {
                     tutorialState().addTutorial();
                     tutorialCourse().tutorialMain();
                 });
}

void Home::update(float) {
    zsort();
    m_presentBadge->setVisible(m_presentCount > 0 && tutorialState().isTutorialFinished());
    m_presentNumber->setString(to_string_int(m_presentCount));
    m_tv->setVisible(m_pendingReward.has_value());
    if (engine::Director::instance().frameCount() % kFramesBetweenOffers == 0) incentiveChance();
}

void Home::zsort() {
    // A lower position on the screen is nearer the viewer: y 40 gives order -40 and is drawn over
    // y 120 with -120.
    for (const Ref<HomeChara>& chara : m_charas) chara->setZOrder(-static_cast<int>(chara->position().y));
}

void Home::incentiveChance() {
    // One offer at a time: no new draw is made while one is pending or no video is loaded.
    if (!AdUtils::loadMovieCheck() || m_pendingReward) return;
    std::vector<float> weights;
    // What the rows' percentages leave of 100 is the chance of no offer. Rows of 5 and 10 leave
    // 85, so the weights are 5, 10, 85: drawing 0 or 1 offers that row, and 2 equals the row count
    // and offers nothing.
    float noOffer = 100;
    for (const auto& [id, row] : masterTable("movie_incentive")) {
        weights.push_back(convertFloat(row, "percent"));
        noOffer -= weights.back();
    }
    // Must stay last, since the index past the rows is what means no offer.
    weights.push_back(noOffer);

    const int drawn = Random::getRandomCheatNum(weights);
    if (drawn >= masterCount("movie_incentive")) return;
    // The drawn index serves as the row's key later, so the table's rows must be numbered from 0
    // in the order they are read.
    m_pendingReward = drawn;
    playSe(Se::Reward);
}

void Home::offerVideo(int rewardRow) {
    auto& popup = screens().openDialog<IncentivePopup>();
    const auto withdraw = guarded([this] { m_pendingReward.reset(); });
    const auto decline = [withdraw] {
        modeMusic().play();
        withdraw();
    };
    // The offer is withdrawn first, so the television cannot offer the same video again. The
    // video's callback carries only the row number and needs neither home nor the popup.
    const auto watch = [&popup, withdraw, rewardRow](Widget&, const Touch&) {
        withdraw();
        AudioManager::getInstance()->stop();
        AdUtils::showMovie([rewardRow] { claimVideoReward(rewardRow); });
        popup.close();
    };
    popup.Setting(Reward::fromRow(masterRow("movie_incentive", rewardRow)), Popup::NUM::Two, "入手のチャンス！",
                  "動画視聴報酬チャンス", "※視聴しない場合はこの報酬はもらえません。", "見ない", "動画を視聴",
                  popup.handlerFor({.action = decline}), watch);
}
