/*
 * Redraws the training screen from the character's record on each update. One copy of the record
 * is read at the start and handed to the header, the energy icons, the counters, the menus and the
 * home panel, so they agree with one another within a frame. The same update also drives the
 * automatic advance of a step. The drawing keeps little state of its own: only the counters
 * remember what they last showed, in order to run towards the real values.
 */
#include "Game/FooterHold.h"
#include "Game/Records/CharaStats.h"
#include "Game/Records/PlayerRecords.h"
#include "Game/Training/Traning.h"
#include "Game/Training/TraningRules.h"
#include "Game/TutorialState.h"
#include "System/Easing.h"
#include "System/MasterData.h"
#include "engine/scene/Director.h"

namespace {

// The counters move on one frame in seven, which makes the numbers visibly count instead of
// jumping.
constexpr int kFramesPerCount = 7;

void showNumber(Node& parent, const char* name, int number) {
    parent.at<Text>(name).setString(to_string_int(number));
}

void setUsable(Widget& button, bool usable) {
    button.setColor(usable ? engine::kWhite : engine::kGray);
    button.setTouchEnabled(usable);
}

int costOf(int traningId) {
    return convertInteger(masterRow("traning", traningId), "cost");
}

// Energy equal to the cost is enough, but any injury rules out training whatever the energy. Coins
// are not part of this test; updateMenus looks at them separately.
bool canTrain(const UserCharaData& chara, int traningId) {
    return chara.getTraningEnergy() >= costOf(traningId) && chara.getKegaKind() == UserCharaData::kNoKega;
}

// The count and the countdown share one place, so exactly one of them is visible. With no charges
// left, 3725 seconds are shown as 01:02:05.
void updateRestButton(Node& rest) {
    const int charges = UserCharaData::getRestCount();
    setUsable(rest.at<Widget>("head/button"), charges > 0);
    rest.at("text").setVisible(charges > 0);
    rest.at("time_text").setVisible(charges <= 0);
    if (charges > 0) return rest.at<Text>("text").setString(sret("残り%d回", charges));
    const int seconds = UserCharaData::getRestTime();
    rest.at<Text>("time_text").setString(sret("%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60));
}

}  // namespace

void Traning::update(float) {
    // This copy is taken before autoFunc runs, so a change to the record made there reaches the
    // panels drawn from it in the next update.
    const UserCharaData chara = record();
    updateHeader(chara);
    updateEnergy(chara.getTraningEnergy());
    if (engine::Director::instance().frameCounter() % kFramesPerCount == 0) updateCounters(chara);
    if (part("traning_footer/traning").isVisible()) updateMenus(chara);
    // A footer button tapped in the middle of a step waits for its end, which comes without taps.
    if (isFast() || footerHold().isFooterWaiting()) autoFunc();
    updateHomePanel(chara);
}

void Traning::updateHeader(const UserCharaData& chara) {
    Node& header = part("traning_header");
    const Row& master = masterRow("chara", chara.masterId);
    header.at<Text>("name").setString(convertString(master, "name"));
    header.at<Sprite>("rare").setTexture(sret("panel_button_rare%d.png", convertInteger(master, "rare")));

    // At the level cap the number gives way to the "level_max" picture.
    const bool atCap = chara.level == charaMaxLevel(chara.masterId);
    showNumber(header, "level", chara.level);
    header.at("level").setVisible(!atCap);
    header.at("level_max").setVisible(atCap);
    showNumber(header, "atk", chara.getAtk());
    showNumber(header, "hp", chara.getHp());

    const int turn = chara.getTraningTurn();
    showNumber(header, "turn_month", traningMonth(turn));
    showNumber(header, "turn_week", traningWeek(turn));
    header.at<Text>("shiki").setString(seasonName(traningMonth(turn)));
    header.at("fast_button/on").setVisible(isFast());
}

void Traning::updateEnergy(int energy) {
    constexpr int kLast = UserCharaData::kMaxTraningEnergy - 1;
    // While a menu is being chosen, the icons preview its cost. With 5 energy and a cost of 2,
    // icons 0 to 2 look normal, 3 and 4 take the "_2" picture as the part to be spent, and the
    // rest are hidden. In the other modes nothing is marked.
    const int leftAfterMenu = m_param.mode == TraningMode::Choice ? energy - costOf(m_param.traningId) : energy;
    for (int i = 0; i <= kLast; ++i) {
        auto& icon = part<Sprite>(sret("traning_header/cost_%d", i));
        icon.setVisible(i < energy);
        // The bar is built from separate pieces, and its two ends have pictures of their own.
        const char* piece = i == 0 ? "left" : i == kLast ? "right" : "center";
        icon.setTexture(sret("traning/cost_%s%s.png", piece, i < leftAfterMenu ? "" : "_2"));
    }
}

void Traning::updateCounters(const UserCharaData& chara) {
    for (int i = 0; i < UserCharaData::kParamCount; ++i) {
        // A reference into m_param, so the eased number is kept as the starting point of the next
        // count.
        int& shown = m_param.shownParam[i];
        shown = easeShownNumber(shown, chara.getParam(i));
        showNumber(part(sret("traning_param/param_%d", i)), "param", shown);
    }
}

void Traning::updateMenus(const UserCharaData& chara) {
    const std::vector<int> menus = traningMenus(chara.masterId);
    for (int slot = 0; slot < std::ssize(menus); ++slot) {
        const int level = chara.getTraningLv(slot);
        // Levels are stored from 0 and shown from 1, so a new menu reads Lv.1.
        menuButton(slot).at<Text>("lv").setString(sret("Lv.%d", level + 1));
        menuButton(slot).at<Sprite>("icon").setTexture(traningIcon(menus[slot], level));
        // The "coin" column is a signed change that is added: 100 coins and a column of -150 leave
        // -50, and the menu turns grey. Grey is only a colour here, and the button's touch setting
        // is left alone.
        const int coinsAfter =
            playerRecords().getUserData().userCoin + convertInteger(masterRow("traning", menus[slot]), "coin");
        const bool open = canTrain(chara, menus[slot]) && coinsAfter >= 0;
        part(sret("traning_footer/traning/menu_button_%d", slot)).setColor(open ? engine::kWhite : engine::kGray);
    }
    // Without a chosen menu there is no row to test, so the decide button keeps its last look.
    if (m_param.menuIndex == TraningParam::kNoMenu) return;

    const bool possible = canTrain(chara, m_param.traningId);
    auto& decide = part<Button>("traning_footer/traning/decide_button");
    decide.setTexture(possible ? "traning/decide.png" : "traning/decide_disible.png");
    decide.setTouchEnabled(possible);
}

void Traning::updateHomePanel(const UserCharaData& chara) {
    updateRestButton(part("traning_footer/main/rest_button"));

    Node& outing = part("traning_footer/main/out_button");
    outing.at("text").setVisible(false);
    setUsable(outing.at<Widget>("head/button"), true);
    const auto offers = static_cast<int>(chara.getOutList().size());
    // The badge stays hidden until the tutorial is finished, even if outings are on offer.
    outing.at("badge").setVisible(offers > 0 && tutorialState().isTutorialFinished());
    showNumber(outing, "badge/num", offers);
}
