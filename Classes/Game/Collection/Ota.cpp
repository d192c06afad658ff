/*
 * Shows the hub's banners and opens the screen behind the one that is tapped. A row's index serves
 * as banner number, as Line value and as place in kPageNames, so the three must keep the same
 * order. While the deck tutorial runs only the deck's row is built, and update() builds the full
 * list once the tutorial has ended.
 */
#include "Game/Collection/Ota.h"

#include <array>

#include "Game/Collection/CharaCollection.h"
#include "Game/Collection/CharaDeck.h"
#include "Game/Collection/CharaEvolutionSelect.h"
#include "Game/Collection/DeckTutorial.h"
#include "Game/Collection/GoodsCollection.h"
#include "Game/Collection/GoodsShop.h"
#include "Game/Collection/SellCharaList.h"
#include "Game/Collection/SellGoodsList.h"
#include "Game/HeaderBar.h"
#include "Game/ScreenStack.h"
#include "engine/ui/ListView.h"

namespace {

// Indexed by Line: entry 3 is the title for Line::Goods, for example. A new Line needs its name at
// the same position and a case in changeMode().
constexpr std::array kPageNames{CharaDeck::kPageName, "卒業",     "進化",      "グッズ確認/売却",
                                "オタメイト",         "ヲタ図鑑", "グッズ図鑑"};

void openShop(const char* name) {
    auto& shop = screens().openPage<GoodsShop>(name);
    shop.setTag(kUntitledPage);
    shop.Setting();
}

}  // namespace

void Ota::Setting() {
    loadMenu("Ota.csb");
    m_shortened = deck_tutorial::isRunning();

    const int lineCount = m_shortened ? 1 : static_cast<int>(kPageNames.size());
    for (int index = 0; index < lineCount; ++index) {
        auto& button = appendStaggeredRow(at<ListView>("list"), "OtaLine.csb").at<Button>("button");
        button.at<Sprite>("banner").setTexture(sret("banner_ota_%d.png", index));
        onTap(passThrough(button), Se::Button, [this, index] { changeMode(static_cast<Line>(index)); });
    }
    deck_tutorial::hubOpened();
}

void Ota::update(float) {
    // Setting() clears m_shortened when it finds the tutorial over, so this rebuild happens once
    // and not on every update.
    if (m_shortened && !deck_tutorial::isRunning()) Setting();
}

void Ota::changeMode(Line line) {
    const char* name = kPageNames[static_cast<std::size_t>(line)];
    switch (line) {
        case Line::Deck: screens().openPage<CharaDeck>(name).Setting(); break;
        case Line::Graduation: screens().openPage<SellCharaList>(name).Setting(); break;
        case Line::Evolution: screens().openPage<CharaEvolutionSelect>(name).Setting(); break;
        case Line::CharaBook: screens().openPage<CharaCollection>(name).Setting(); break;
        case Line::Goods: screens().openPage<SellGoodsList>(name).Setting(); break;
        case Line::Shop: openShop(name); break;
        case Line::GoodsBook: screens().openPage<GoodsCollection>(name).Setting(); break;
    }
}
