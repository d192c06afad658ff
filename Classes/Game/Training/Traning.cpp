/*
 * Builds the training screen of one character, wires its buttons and shows what a chosen menu
 * would bring. Setting fills m_param from the character's record, builds the layout and enters
 * Home; from there taps switch between Home, Choice and PowerUp through changeMode. The record is
 * read again through record() when needed, while m_param holds the current selection and the
 * values on display. The destructor settles what a session broken off in the middle still owes.
 */
#include "Game/Training/Traning.h"

#include <cstdlib>

#include "Game/AnimeSpeed.h"
#include "Game/FooterHold.h"
#include "Game/Records/PlayerRecords.h"
#include "Game/RunningGame.h"
#include "Game/ScreenStack.h"
#include "Game/Training/TraningRules.h"
#include "Game/Training/TraningTutorial.h"
#include "Game/TutorialState.h"
#include "System/AudioManager.h"
#include "System/Effects.h"
#include "System/MasterData.h"
#include "System/UserDefaultCache.h"
#include "engine/ui/ListView.h"

namespace {

constexpr const char* kFastKey = "traning_fast";

/// One icon for each point of energy, centred on the list's place.
void showCost(ListView& list, int cost) {
    int width = 0;
    // The sign picks the picture and the size gives the count: -3 shows three cost_mini icons, 2
    // shows two cost_mini_2 icons, and 0 shows none.
    for (int i = 0; i < std::abs(cost); ++i) {
        auto& icon = create<Sprite>(cost < 0 ? "traning/cost_mini.png" : "traning/cost_mini_2.png");
        icon.setAnchor({});
        list.appendWrapped(icon);
        width += static_cast<int>(icon.size().width);
    }
    // Moves the list left by half the icons' total width: three icons of 20 make 60, so it moves
    // by 30. Icons and shift add to what is there, so this must run once for each list.
    list.setX(list.position().x - static_cast<float>(width) / 2);
}

void fillMenuButton(Node& button, const Row& menu) {
    button.at<Text>("text").setString(convertString(menu, "name"));
    if (const int coin = convertInteger(menu, "coin"); coin > 0) {
        button.at("coin_use").setVisible(true);
        button.at<Text>("coin_use/coin").setString(to_string_int(coin));
    }
    showCost(button.at<ListView>("cost_list"), convertInteger(menu, "cost"));
}

}  // namespace

Traning::~Traning() {
    // When the whole game is shutting down, the shared objects used below are left alone.
    if (!isGameRunning()) return;
    if (tutorialState().isTutorialTraning()) tutorialState().closeTutorialTraning();
    // The footer waits for a step to end, but the end of the session can still take the player away in the middle
    // of one. What an outing or an event has earned, and paid for, stays earned.
    if (m_resultDue) growth().applyResult(m_data);
    // The animation speed and the gauge sound are shared with the rest of the game and would
    // otherwise carry on after this screen is gone.
    setAnimeSpeed(false);
    AudioManager::getInstance()->stopSe(Se::GaugeCount);
}

// The setting lives in the local store and not in the screen, so it is kept from one training to
// the next.
bool Traning::isFast() {
    return localStore().getBoolForKey(kFastKey);
}

void Traning::setFast(bool fast) {
    localStore().setBoolForKey(kFastKey, fast);
}

// Returns a copy, so a caller that holds it across a change must ask again to see the new values.
UserCharaData Traning::record() const {
    return playerRecords().getCharaData(m_param.charaId);
}

// Month and week are worked out from the record's turn and not stored, so they cannot drift apart
// from it.
int Traning::getMonth() const {
    return traningMonth(record().getTraningTurn());
}

int Traning::getWeek() const {
    return traningWeek(record().getTraningTurn());
}

Widget& Traning::menuButton(int slot) const {
    return part<Widget>(sret("traning_footer/traning/menu_button_%d/button/menu_button", slot));
}

void Traning::Setting(const std::string& charaId) {
    loadMenu("Traning.csb");
    screens().setHeaderEnable(false);

    m_param = {.charaId = charaId};
    const UserCharaData chara = record();
    // These must be filled before createUI, which writes them into the parameter texts.
    for (int i = 0; i < UserCharaData::kParamCount; ++i) m_param.shownParam[i] = chara.getParam(i);
    m_param.traningLv = chara.getTraningLv(0);

    createUI();
    // The condition is evaluated when the footer asks, so it follows m_stepUnderWay as steps begin
    // and end.
    footerHold().holdFooter(*this, [this] { return m_stepUnderWay; });
    traningTutorialOpened(chara);
    update(0);
    changeMode(TraningMode::Home);
}

void Traning::createUI() {
    m_line = loadLayout("TraningHead.csb");
    m_line->setName("line");
    at<ListView>("list").appendWrapped(*m_line);

    const int masterId = record().masterId;
    m_room.attach(part("room"), masterId);
    m_messages.attach(part("traning_footer/message"), [this] {
        if (m_messages.empty()) return showLastPage();
        // A line with more to follow waits for its tap under the arrow as well.
        m_messages.page().setVisible(true);
    });
    setMaskFlash(part("traning_header/event_button/mask_data"), 0.7f);
    setFadeAnimeStart(part("tap_head/tap_bg"), 0.5f);
    setFadeAnimeStart(part("traning_footer/under_way/now"), 0.5f);
    for (int i = 0; i < UserCharaData::kParamCount; ++i) {
        part<Text>(sret("traning_param/param_%d/param", i)).setString(to_string_int(m_param.shownParam[i]));
    }
    const std::vector<int> menus = traningMenus(masterId);
    // A character may have fewer menus than the screen has buttons; the remaining buttons are not
    // filled, and traningSelect ignores taps on them.
    for (int slot = 0; slot < std::ssize(menus); ++slot) {
        fillMenuButton(menuButton(slot), masterRow("traning", menus[slot]));
    }

    wireHome();
    wirePowerUp();
    wireChoice();
    wireStep();
}

void Traning::wireHome() {
    const auto button = [this](const char* path) -> Widget& {
        return passThrough(part("traning_footer/main").at<Widget>(path));
    };
    onTap(button("traning_button"), Se::Button, [this] { changeMode(TraningMode::Choice); });
    onTap(button("rest_button/head/button"), Se::Button, [this] {
        // Noted before the step starts, so that it holds the mode from which the rest was chosen.
        m_returnMode = m_param.mode;
        traningForce("休む", kStepRest);
    });
    onTap(button("powerup_button"), Se::Button, [this] { changeMode(TraningMode::PowerUp); });
    onTap(button("out_button/head/button"), Se::Button, [this] { openOutings(); });
    onTap(button("goods_button"), Se::Button, [this] { openGoods(); });
    onRelease(button("return_button"), Se::Button, [this] { close(); });

    // Reads the stored setting at each tap and writes back its opposite; there is no copy in the
    // screen to keep in step.
    onRelease(part<Widget>("traning_header/fast_button"), Se::Button, [] { setFast(!isFast()); });
    onTap(passThrough(part<Widget>("traning_header/event_button")), Se::Button, [this] { openEventList(); });
}

void Traning::wirePowerUp() {
    const auto button = [this](const char* path) -> Widget& {
        return passThrough(part("traning_footer/powerup").at<Widget>(path));
    };
    onTap(button("skillup_button"), Se::Button, [this] { openAbilityUp(); });
    onTap(button("tlvup_button"), Se::Button, [this] { openMenuLevelUp(); });
    onTap(button("card_button"), Se::Button, [this] { openCards(); });
    onRelease(button("return_button"), Se::Button, [this] { goHome(); });
}

void Traning::wireChoice() {
    for (int slot = 0; slot < UserCharaData::kTraningCount; ++slot) {
        onTap(menuButton(slot), Se::Button, [this, slot] {
            // The menu buttons stay wired in every mode, so the mode is checked at the tap.
            // Otherwise a tap in the middle of a step could change the menu.
            if (m_param.mode == TraningMode::Choice) traningSelect(slot, false);
        });
    }
    onTap(part<Widget>("traning_footer/traning/decide_button"), Se::Button, [this] {
        if (m_param.mode == TraningMode::Choice) decide();
    });
    onRelease(passThrough(part<Widget>("traning_footer/traning/return_button")), Se::Button, [this] { goHome(); });
}

void Traning::wireStep() {
    const auto button = [this](const char* path) -> Widget& { return passThrough(part<Widget>(path)); };
    onTap(button("traning_footer/traning_now/push/push_head/button"), Se::Button, [this] { tapExec(); });
    onRelease(button("traning_footer/traning_now/return_button"), Se::Button, [this] { leaveStep(); });
    onTap(button("tap_head/tap"), Se::Button, [this] { tapExecAfter(); });
}

// Makes the slot's menu the current one and refreshes the caption, the gain badges and the
// selection mark. With `force` it does so even if nothing has changed, for callers that need the
// display redrawn.
void Traning::traningSelect(int slot, bool force) {
    const UserCharaData chara = record();
    const std::vector<int> menus = traningMenus(chara.masterId);
    // The slot may come from a button without a menu: with four menus, slot 4 stops here before it
    // is used as an index.
    if (slot >= std::ssize(menus)) return;
    const int level = chara.getTraningLv(slot);
    // The level is compared as well, so a menu that has gained a level since it was selected is
    // shown anew.
    if (!force && slot == m_param.menuIndex && menus[slot] == m_param.traningId && level == m_param.traningLv) return;

    m_param.menuIndex = slot;
    m_param.traningId = menus[slot];
    m_param.traningLv = level;
    showMenuCaption();

    // Clears the badges of the previous menu first, since the loop below only turns badges on and
    // passes over parameters without a gain.
    hideGainBadges();
    const ParamValues gains = getTraningParam(m_param.traningId, level);
    for (int i = 0; i < UserCharaData::kParamCount; ++i) {
        if (gains[i] <= 0) continue;
        Node& badge = gainBadge(i);
        badge.setVisible(true);
        badge.at<Text>("up").setString(sret("+%d", gains[i]));
        playTimeline(badge, "TraningPowerup.csb", "up_param", Loop::Yes);
    }
    // Goes through all the buttons, so the mark leaves the old slot as it reaches the new one.
    for (int i = 0; i < UserCharaData::kTraningCount; ++i) menuButton(i).at("select").setVisible(i == slot);
}

void Traning::showMenuCaption() {
    // Levels count from 0 in the record and from 1 on screen: level 0 reads "Lv.1".
    setCaption(sret("%s Lv.%d", convertString(masterRow("traning", m_param.traningId), "name"), m_param.traningLv + 1));
}

void Traning::setCaption(const std::string& caption) {
    part<Text>("traning_header/description").setString(caption);
}

void Traning::hideGainBadges() {
    for (int i = 0; i < UserCharaData::kParamCount; ++i) {
        // The badge's animation loops without end, so hiding the badge alone would leave it
        // running.
        gainBadge(i).stopAllActions();
        gainBadge(i).setVisible(false);
    }
}
