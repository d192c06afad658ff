/*
 * Draws one stage's map from the master data and the player's records, with a button for each spot
 * and a marker on the first that is not passed. A tap plays the spot's story where one is due,
 * then opens the sortie dialog. That dialog reports what a win has opened, and the map closes,
 * announces the new spot or simply stays. The buttons are rebuilt when the records change.
 */
#include "Game/Stage/SpotSelect.h"

#include "Game/ScreenStack.h"
#include "Game/Stage/NewSpot.h"
#include "Game/Stage/StageStatus.h"
#include "System/Effects.h"
#include "System/MasterData.h"

namespace {

constexpr float kMarkerRise = 25;
constexpr float kMarkerSeconds = 1;

Vec2 placeOf(int spot) {
    const Row& row = masterRow("spot", spot);
    return {convertFloat(row, "w"), convertFloat(row, "h")};
}

}  // namespace

void SpotSelect::Setting(int stage) {
    m_stage = stage;
    loadMenu("SpotMap.csb");
    at<Sprite>("map/bg").setTexture(sret("menu_stage_%03d.png", stage));
    at<Sprite>("map/shadow").setTexture(sret("menu_stage_%03d_shadow.png", stage));
    onRelease(at<Button>("return_button"), Se::Button, [this] { close(); });
    m_progress.refresh();
    change();
}

void SpotSelect::update(float) {
    if (m_progress.refresh()) change();
    // A press changes a button's z order, so this is done every frame.
    zsort();
}

void SpotSelect::change() {
    at("map/stage").removeAllChildren();
    at("map/menu").removeAllChildren();
    bool locked = false;
    for (int spot : convertIntegerList(masterRow("stage", m_stage), "spot_id")) {
        addSpot(spot, locked);
        // The first spot that is not passed takes the marker and locks those behind it. With spots
        // 1, 2, 3 and only 1 passed, 2 is open and marked while 3 is grey.
        if (locked || m_progress.isSpotPassed(m_stage, spot)) continue;
        addMarker(spot);
        locked = true;
    }
}

void SpotSelect::addSpot(int spot, bool locked) {
    const std::string picture = sret("menu_spot_%03d.png", convertInteger(masterRow("spot", spot), "img_id"));
    auto& button = at("map/stage").add(create<Button>(picture), sret("spot_%d", spot));
    button.setPosition(placeOf(spot));
    if (locked) {
        button.setColor(engine::kGray);
        button.setTouchEnabled(false);
        return;
    }
    // The enemy is fixed when the button is built. That holds because a change in the records
    // builds the buttons anew.
    const int enemy = m_progress.nextEnemy(m_stage, spot);
    onTap(button, Se::Button, [this, spot, enemy] { spotTouch(spot, enemy); });
}

void SpotSelect::addMarker(int spot) {
    auto& marker = at("map/menu").add(create<Sprite>("next.png"), "next");
    marker.setPosition(placeOf(spot));
    setUpDownAnimeStart(marker, kMarkerRise, kMarkerSeconds);
}

void SpotSelect::zsort() {
    const bool lowerInFront = convertInteger(masterRow("stage", m_stage), "sort") == 0;
    // Walks a copy of the list, so that a new z order cannot disturb the loop. With "sort" 0, a
    // button at y 100 gets -100 and lies in front of one at y 300, which gets -300.
    const std::vector<Ref<Node>> buttons = at("map/stage").children();
    for (const Ref<Node>& button : buttons) {
        const int y = static_cast<int>(button->position().y);
        button->setZOrder(lowerInFront ? -y : y);
    }
}

void SpotSelect::spotTouch(int spot, int enemy) {
    afterStory(masterRow("spot", spot), [this, spot, enemy] { startStageStatus(spot, enemy); });
}

void SpotSelect::startStageStatus(int spot, int enemy) {
    auto& sortie = screens().openDialog<StageStatus>();
    sortie.Setting({.stage = m_stage, .spot = spot, .spotEnemy = enemy});
    sortie.setEndReport(guarded([this](StageOpened kind, int value) { showOpened(kind, value); }));
}

void SpotSelect::showOpened(StageOpened kind, int value) {
    switch (kind) {
        case StageOpened::NextStage: close(); break;
        case StageOpened::NextSpot: screens().openDialog<NewSpot>().Setting(value); break;
        case StageOpened::NextEnemy: break;
    }
}
