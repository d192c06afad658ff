/*
 * Announces a spot with its picture and name under its own music, and keeps the decide button
 * hidden until the timeline's callback shows it, so that its release can bring back the mode's
 * music and close the dialog.
 */
#include "Game/Stage/NewSpot.h"

#include "Game/ModeMusic.h"
#include "System/AudioManager.h"
#include "System/Log.h"
#include "System/MasterData.h"

void NewSpot::Setting(int spotId) {
    const Row& spot = masterRow("spot", spotId);
    loadMenu("NewSpot.csb");
    AudioManager::getInstance()->playBackgroundMusic("new_spot.mp3", kLoopForever, 1.0f);

    at<Sprite>("main/spot").setTexture(sret("menu_spot_%03d.png", convertInteger(spot, "img_id")));
    at<Text>("main/board/name").setString(convertString(spot, "name"));

    auto& decide = at<Button>("main/decide_button");
    decide.setVisible(false);
    playTimeline(at("main"), "NewSpot.csb", "start", Loop::Yes, [&decide] { decide.setVisible(true); });
    onRelease(decide, Se::Button, [this] {
        modeMusic().play();
        close();
    });
    gameLog("NewSpot::Setting");
}
