/*
 * Drives the node tree of the training room by paths such as "main/pos". `attach` must come first,
 * because it sets the room, the character and the home position that the other methods rely on.
 * `prepare` and `play` each start a timeline named after the step and then dress the stage through
 * the same helper, so a step can be played without having been prepared. While a timeline plays,
 * its frame events come back through `onFrameEvent`, which passes them on to the character, the
 * sound or the screen.
 */
#include "Game/Training/TraningRoom.h"

#include <map>

#include "Game/AnimeSpeed.h"
#include "Game/ScreenShake.h"
#include "Game/Training/TraningChara.h"
#include "Game/Training/TraningRules.h"
#include "System/AudioManager.h"
#include "System/Effects.h"
#include "System/MasterData.h"
#include "System/Random.h"
#include "System/Screen.h"
#include "master/Cells.h"

namespace {

constexpr const char* kAnimations = "TraningRoom.csb";
constexpr float kBalloonSeconds = 1;

/// The menus that the stage treats in a way of their own.
enum Menu : int {
    kRunning = 2,
    kDaydream = 4,
    kJourney = 7,
    kDance = 11,
    kRadioControl = 16,
    kPhotoShoot = 18,
    kHeroDrill = 19,
};

/// Where a menu takes place in each level band; null is at home.
const std::map<int, std::array<const char*, 4>> kPlaces{
    {kRunning, {"spot_008.png", "spot_015.png", "spot_006.png", "traning/traning_bg_yama.png"}},
    {kRadioControl, {nullptr, "spot_008.png", "spot_001.png", "spot_007.png"}},
    {kPhotoShoot, {"spot_013.png", "spot_000.png", "spot_022.png", "spot_027.png"}},
    {kHeroDrill, {"spot_008.png", "spot_006.png", "spot_011.png", "spot_023.png"}},
};

std::string outingPicture(int outId) {
    const Row& spot = masterRow("spot", convertInteger(masterRow("traning_out", outId), "spot_id"));
    return sret("spot_%03d.png", convertInteger(spot, "img_id"));
}

void playMusicOnce(const std::string& file) {
    AudioManager::getInstance()->playBackgroundMusic(file, kPlayOnce, 1.0f);
}

// The hero drill alone starts music here; for other steps the current track is left as it is.
// `band` indexes the array directly, so it must be 0 to 3.
void bgmInit(const RoomScene& scene) {
    constexpr std::array kMusic{"park.mp3", "park.mp3", "tera.mp3", "tokai.mp3"};
    if (scene.traningId == kHeroDrill) playMusicOnce(kMusic[scene.band]);
}

/// One more partner joins the dance with every level band.
void enemyInit(Node& room, const RoomScene& scene) {
    if (scene.traningId != kDance) return;
    for (int i = 0; i < scene.band; ++i) room.at(sret("main/pos_enemy/chara_%d", i)).setVisible(true);
}

// Leaves the position alone, so `charaPosReset` sets it separately for the nodes that need it.
void resetNode(Node& node, bool visible, int zOrder) {
    node.setVisible(visible);
    node.setZOrder(zOrder);
    node.setScale(1);
    node.setRotation(0);
}

}  // namespace

void TraningRoom::attach(Node& room, int masterId) {
    m_room = room;
    // Where the layout stands the character, before any animation moves it.
    m_homePosition = room.at("main/pos").position();
    // The layout's own figure is hidden, because the one that `chara` looks up takes its place.
    room.at("main/pos/chara").setVisible(false);
    addTraningChara(room.at("main/pos"), masterId);
    // Comes last, since the backdrop depends on the master id of the character added just above.
    checkHome();
}

TraningChara& TraningRoom::chara() const {
    return m_room->at<TraningChara>("main/pos/player");
}

void TraningRoom::prepare(const RoomScene& scene) {
    playTimeline(*m_room, kAnimations, sret("traning_init_%d", scene.traningId));
    dress(scene);
}

// Removes a balloon left from before, starts the step's timeline, and only then connects the frame
// events and dresses the stage. The daydream and the journey run at a third of the speed that
// `playTimeline` has set.
void TraningRoom::play(const RoomScene& scene, Callback onEnd) {
    chara().ballonDelete();
    const int id = scene.traningId;
    // Steps 6 and 21 to 25 play once, as their end completes the step. A menu such as 2 loops
    // until `stop`.
    const Loop loop = isForcedStep(id) ? Loop::No : Loop::Yes;
    Timeline& timeline = playTimeline(*m_room, kAnimations, sret("traning_%d", id), loop, std::move(onEnd));
    if (id == kDaydream || id == kJourney) timeline.setSpeed(timeline.speed() / 3);
    timeline.onEvent([this](const std::string& event) { onFrameEvent(event); });
    dress(scene);
    bgmInit(scene);
}

void TraningRoom::dress(const RoomScene& scene) {
    m_room->at<Sprite>("main/icon_head/icon").setTexture(scene.icon);
    bgInit(scene);
    enemyInit(*m_room, scene);
}

// Picks the picture by the "sex" column of the character on the stage, and puts the backdrop back
// at the origin in case an animation has moved it.
void TraningRoom::checkHome() {
    auto& bg = m_room->at<Sprite>("main/bg");
    bg.setPosition({});
    bg.setTexture(
        sret("traning/traning_home_%d.png", convertInteger(masterRow("chara", chara().getMasterId()), "sex")));
}

// A row marked "home" gets the home picture, an outing the picture of its spot, and a menu in
// `kPlaces` the one for its band. Running in band 3 shows the mountain file, while radio control
// in band 0 has null and so stays at home. A step that fits none of these keeps the picture
// already there.
void TraningRoom::bgInit(const RoomScene& scene) {
    const auto show = [this](const std::string& picture) {
        // Both sprites get the same picture, so that the backdrop looks the same when the second
        // one comes into view.
        for (const char* path : {"main/bg", "main/bg/bg_2"}) m_room->at<Sprite>(path).setTexture(picture);
    };
    if (convertInteger(masterRow("traning", scene.traningId), "home") == 1) {
        checkHome();
    } else if (scene.traningId == kStepOuting) {
        show(outingPicture(scene.outId));
    } else if (const auto places = kPlaces.find(scene.traningId); places != kPlaces.end()) {
        const char* picture = places->second[scene.band];
        picture ? show(picture) : checkHome();
    }
}

void TraningRoom::charaPosReset() {
    Node& stage = m_room->at("main");
    // `resetNode` does not move anything, so the character's stand is put back by hand. The orders
    // passed below, 0 to 4, stack props, character, partners, icon and particles, and also undo a
    // "pz" event.
    stage.at("pos").setPosition(m_homePosition);
    resetNode(stage.at("props"), false, 0);
    resetNode(stage.at("pos"), true, 1);
    resetNode(stage.at("pos_enemy"), false, 2);
    resetNode(stage.at("icon_head"), false, 3);
    for (int i = 0; i < 3; ++i) resetNode(stage.at(sret("particle_%d", i)), false, 4);
    m_room->at("home_particle").setVisible(true);

    // A jump that is cut short would leave the figure in the air.
    chara().stopAllActions();
    chara().setPosition({});
    chara().setAnime("base_loop");

    stage.at("bg").setPosition({});
    stage.at("bg/bg_2").setX(1920);
    stage.at("bg/bg_2").setVisible(false);
    m_room->at("fade").setOpacity(0);
    m_room->at("fade").setVisible(false);

    setAnimeSpeed(false);
    AudioManager::getInstance()->seAllStop();
    AudioManager::getInstance()->stopSimpleSeAll();
}

// The covering node goes from clear to opaque in 0.2 seconds, so `whileDark` can change the stage
// unseen. It then clears in 0.1 seconds and is hidden before `onEnd` runs.
void TraningRoom::fadeThrough(Callback whileDark, Callback onEnd) {
    Node& fade = m_room->at("fade");
    fade.setVisible(true);
    fade.setOpacity(0);
    fade.run(act::sequence({act::fadeIn(0.2f), act::call(std::move(whileDark)), act::fadeOut(0.1f), act::hide(),
                            act::call(std::move(onEnd))}));
}

// Splits an event into a two-letter command and what follows the third character: "se_24" gives
// "se" and "24", and a bare "ju" gives an empty argument. An unknown command is ignored.
void TraningRoom::onFrameEvent(const std::string& event) {
    const std::string command = event.substr(0, 2);
    const std::string argument = event.size() > 3 ? event.substr(3) : "";
    AudioManager& audio = *AudioManager::getInstance();

    if (command == "se") {
        audio.playSe(master::leadingInteger(argument));
    } else if (command == "sm") {
        audio.playSimpleSe(argument);
    } else if (command == "bm") {
        argument == "stop" ? audio.stop() : playMusicOnce(argument);
    } else if (command == "an") {
        chara().perform(argument);
    } else if (command == "ju") {
        // A jump by the zero vector lands where it began, after 0.3 seconds and a height of 40.
        chara().run(act::jumpBy(0.3f, {}, 40));
    } else if (command == "at") {
        chara().attack();
    } else if (command == "sh") {
        shakeScreen(0.2f, 4, true);
    } else if (command == "fs") {
        // The word "random" draws from the goods table; otherwise the number is the goods row, so
        // "fs_12" shows goods_012.png.
        const int goodsId =
            argument == "random" ? Random::getRandom(masterCount("goods") - 1, 0) : master::leadingInteger(argument);
        chara().ballonIcon(sret("goods_%03d.png", goodsId), kBalloonSeconds);
    } else if (command == "fi") {
        chara().ballonIcon(argument, kBalloonSeconds);
    } else if (command == "fc") {
        chara().ballon(argument, kBalloonSeconds);
    } else if (command == "fo") {
        chara().ballonDelete();
    } else if (command == "pz") {
        m_room->at("main/pos").setZOrder(master::leadingInteger(argument));
    }
}
