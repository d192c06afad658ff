/*
 * Shows the draw types open now and carries a draw from its button to the reveal. A button leads
 * to askToDraw, which checks the price, and on to useGacha, which picks the characters on the
 * device and sends them to the server. The answer reaches drawn, which opens the Gacha
 * presentation and builds these pages again. During the tutorial's draw step one fixed offer
 * replaces the list of types, and a failed request there leads to a check of whether the draw was
 * paid after all.
 */
#include "Game/Gacha/GachaTop.h"

#include <algorithm>

#include "Game/Gacha/Gacha.h"
#include "Game/Gacha/GachaOdds.h"
#include "Game/Records/Comparators.h"
#include "Game/Records/PlayerRecords.h"
#include "Game/Request.h"
#include "Game/ScreenStack.h"
#include "Game/TutorialCourse.h"
#include "Game/TutorialFocus.h"
#include "Game/TutorialState.h"
#include "Game/TutorialTour.h"
#include "System/AdUtils.h"
#include "System/Effects.h"
#include "System/Log.h"
#include "System/MasterData.h"
#include "System/News.h"
#include "System/Popup.h"
#include "System/TimeUtils.h"
#include "engine/scene/TileFade.h"
#include "engine/ui/ListView.h"

namespace {

constexpr const char* kEndless = "2037/01/01 0:00:00";
constexpr int kTutorialOffer = 1;
/// Where a draw button stands when it is the only one.
constexpr float kLoneButtonX = 320;

std::vector<int> typesOnOffer() {
    std::vector<int> types;
    for (const auto& [id, row] : masterTable("gacha_type")) {
        if (convertInteger(row, "visible") != 0 && isInDateWindow(row)) types.push_back(id);
    }
    // A stable sort, so types that compare equal keep the order of the table.
    std::ranges::stable_sort(types, gacha_type_compare_level);
    return types;
}

RequestJson drawRequest(const Row& type, const Row& offer, const std::vector<int>& charaIds) {
    RequestJson request;
    request.add("type", type.id())
        .addQuoted("now_point", AdUtils::getPoint())
        .addQuoted("point", convertInteger(offer, "price"))
        .addQuoted("one", 0)
        .addQuoted("second", 1)
        .add("num", convertInteger(offer, "gacha_num"))
        .addQuoted("sttime", changeDateTime(convertString(type, "start_day_time")))
        .addQuoted("endtime", changeDateTime(convertString(type, "end_day_time")))
        .add("lgtime", currentTime());
    // The characters go under numbered keys, so a draw of ten fills l0 to l9. useGacha draws as
    // many as the offer's gacha_num, so "num" matches the number of these keys.
    for (std::size_t i = 0; i < charaIds.size(); ++i) request.addQuoted(sret("l%d", i), charaIds[i]);
    return request;
}

/// The server may have made a draw that the player gave up on, and the tutorial has stones for one only.
void checkTutorialDraw() {
    if (tutorialState().getTutorial() != kTutorialGacha) return;
    // The stones are looked at only once login.js has answered. If they still cover the price, the
    // draw is taken as not made and the player can press the button again. If not, it counts as
    // done, and the tutorial goes on without a reveal.
    sendScript("login.js", RequestJson().add("pvpchange", 0), [](const Json&) {
        if (GachaTop::canPayTutorialDraw()) return;
        tutorialState().nonFocus(focus::kDrawButton);
        tutorialState().addTutorial();
        tutorialCourse().tutorialMain();
    });
}

}  // namespace

GachaTop::GachaTop() {
    playSe(Se::GachaEnter);
}

bool GachaTop::canPayTutorialDraw() {
    return playerRecords().getUserData().getPoint() >= convertInteger(masterRow("gacha", kTutorialOffer), "price");
}

void GachaTop::Setting() {
    loadMenu("GachaTop.csb");
    if (tutorialState().getTutorial() == kTutorialGacha) {
        // The focus passes from the footer to the draw button only when both tour entries are
        // through.
        tutorialTour({{23, focus::kFooterDraw}, {24, focus::kFooterDraw}}, [] {
            tutorialState().nonFocus(focus::kFooterDraw);
            tutorialState().setFocus(focus::kDrawButton);
        });
        gachaCreate(0, {.multi = kTutorialOffer});
    } else {
        for (const int typeId : typesOnOffer()) gachaCreate(typeId, offersOf(typeId));
    }
    setRightLeftAnimeStart(at("left"), 25, 1.0f);
    setLeftRightAnimeStart(at("right"), 25, 1.0f);
    // Sets the arrows for the new pages at once instead of at the next frame.
    update(0);
}

void GachaTop::update(float) {
    const auto& pages = at<engine::PageView>("page");
    // With three pages, the first shows only the right arrow, the second both and the last only
    // the left. A lone page shows neither.
    at("left").setVisible(pages.currentPage() > 0);
    at("right").setVisible(pages.currentPage() + 1 < pages.itemCount());
}

GachaTop::Offers GachaTop::offersOf(int typeId) {
    Offers offers;
    for (const auto& [id, row] : masterTable("gacha")) {
        if (convertInteger(row, "type") != typeId) continue;
        (convertInteger(row, "gacha_num") > 1 ? offers.multi : offers.single) = id;
    }
    return offers;
}

void GachaTop::gachaCreate(int typeId, Offers offers) {
    // A type without offers gets no page, so the arrows do not count it either.
    if (!offers.single && !offers.multi) return;
    const Row& type = masterRow("gacha_type", typeId);
    Node& top = loadLayout("GachaTopMain.csb");

    const std::string& end = convertString(type, "end_day_time");
    // The date must match kEndless character for character to be shown as unlimited; the same
    // moment written differently would appear as a date.
    top.at<Text>("name").setString(end == kEndless ? "期間：無期限" : sret("期間：%sまで", end));
    top.at<Text>("description").setString(convertString(type, "description"));
    top.at<Sprite>("banner").setTexture(sret("banner_%d.png", typeId));
    setMaskFlash(top.at("banner/mask_data"), 0.7f);
    onRelease(top.at<Button>("desc/desc_button"), Se::Button,
              [title = sret("%s 詳細", convertString(type, "name")), url = convertString(type, "url")] {
                  showWebPage(title, url);
              });

    for (const auto& [name, gachaId] : {std::pair("normal_button", offers.single), {"ten_button", offers.multi}}) {
        auto& button = top.at<Button>(name);
        button.setVisible(gachaId.has_value());
        if (!gachaId) continue;
        // The other button is hidden in this case, so the one that remains moves to the lone
        // position.
        if (!offers.single || !offers.multi) button.setX(kLoneButtonX);
        button.at<Text>("description").setString(convertString(masterRow("gacha", *gachaId), "description"));
        onRelease(button, Se::Button, [this, typeId, id = *gachaId] { askToDraw(typeId, id); });
    }

    auto& tiles = create<engine::TileFade>(12, 12);
    // The page view receives the tile wrapper and not the page itself, so the wrapper takes the
    // page's size.
    tiles.setSize(top.size());
    tiles.add(top, "top");
    tiles.reveal(0.4f);
    at<engine::PageView>("page").appendWrapped(tiles);
}

void GachaTop::askToDraw(int typeId, int gachaId) {
    const Row& offer = masterRow("gacha", gachaId);
    const int price = convertInteger(offer, "price");
    const std::string& name = convertString(masterRow("gacha_type", typeId), "name");
    // A free offer is drawn without a question. Otherwise having exactly the price is enough: at a
    // price of 50, a player with 50 stones is asked to confirm and one with 49 gets the notice.
    if (price == 0) {
        playSe(Se::Decide);
        useGacha(typeId, gachaId);
    } else if (playerRecords().getUserData().getPoint() < price) {
        showNotice(name, sret("萌石が%d個必要です。\n萌石が足りません。", price), {"キャンセル"});
    } else {
        showDialog(
            name,
            sret("萌石を %d 個消費して\n %sを\n%d回引きますか？", price, name, convertInteger(offer, "gacha_num")),
            {"キャンセル"}, {"ガチャを引く", guarded([=, this] { useGacha(typeId, gachaId); }), Se::Decide});
    }
}

void GachaTop::useGacha(int typeId, int gachaId) {
    const Row& type = masterRow("gacha_type", typeId);
    const Row& offer = masterRow("gacha", gachaId);
    const std::optional<GachaOdds> odds = GachaOdds::of(type);
    // A faulty row ends the draw before anything is sent. GachaOdds::of has already reported it.
    if (!odds) return;

    const int count = convertInteger(offer, "gacha_num");
    std::vector<int> charaIds;
    std::vector<bool> newFlags;
    for (int i = 0; i < count; ++i) {
        charaIds.push_back(odds->draw());
        // Asked before the request goes out, because afterwards the records may already hold the
        // new characters. Nothing in this loop changes the records, so two copies of one character
        // in a draw get the same flag.
        newFlags.push_back(playerRecords().isNewChara(charaIds.back()));
    }
    // Captures by value, since the answer arrives after the locals here are gone.
    const auto onDrawn = [=, this](const Json& answer) {
        if (tutorialState().isTutorialFinished()) AdUtils::sendAdjustEvent(sret("GACHA_%d_%d", typeId, count));
        drawn(answer, newFlags);
    };
    sendStoneScript(*this, "gacha.js", drawRequest(type, offer, charaIds), onDrawn, [](int) { checkTutorialDraw(); });
}

void GachaTop::drawn(const Json& answer, const std::vector<bool>& newFlags) {
    const std::vector<std::string> objectIds = getCharaList(answer);
    if (objectIds.empty()) return;
    // Must come before the presentation is opened and the pages are rebuilt. The return event of
    // Gacha tests the new step, and the Setting() call below then builds the usual list of types
    // in place of the tutorial's fixed offer.
    if (tutorialState().getTutorial() == kTutorialGacha) tutorialState().addTutorial();

    auto& presentation = screens().openFading<Gacha>("gacha");
    presentation.Setting(objectIds, newFlags);
    presentation.start();
    Setting();
}

std::vector<std::string> GachaTop::getCharaList(const Json& answer) {
    gameLog(sret("getCharaList :%s", answer.dump()));
    std::vector<std::string> objectIds;
    for (const Json& chara : answer["user_get_chara"].elements()) {
        const std::string objectId = chara["objectId"].asString();
        // Ids that the records do not hold are left out, because Gacha::Setting looks each one up
        // there. If none remain, drawn opens no presentation.
        if (playerRecords().getCharaMap().contains(objectId)) objectIds.push_back(objectId);
    }
    return objectIds;
}
