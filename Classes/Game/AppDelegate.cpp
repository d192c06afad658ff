/*
 * Starts the game, carries it to the background and back, and takes it down. The launch settles
 * the design size, locale and search paths before it creates MainScene, so that the scene is built
 * with them in place. The background calls reach the game object only while a game is running, but
 * they pause and resume the director either way.
 */
#include "Game/AppDelegate.h"

#include <clocale>

#include "Game/GameManager.h"
#include "Game/MainScene.h"
#include "Game/ScreenStack.h"
#include "System/AudioManager.h"
#include "System/Log.h"
#include "System/SystemServices.h"
#include "System/WideLayout.h"
#include "anim/Packs.h"
#include "core/FileSearch.h"
#include "core/MainThread.h"
#include "engine/scene/Director.h"
#include "engine/script/ScriptEngine.h"

using engine::DeviceClass;
using engine::Director;

namespace {

// Both designs have the same height, so a layout only has to adapt to the extra width.
constexpr Size kNarrowDesign{640, 1136};
constexpr Size kWideDesign{854, 1136};
constexpr float kWidestNarrowFrame = 1.3f;
constexpr int kEffectBufferSize = 3072;

// clang-format off
constexpr const char* kResourceFolders[] = {
    "sound", "script", "script/skill", "script/target", "script/story", "script/traning_story", "shaders",
    "res", "res/img", "res/fonts", "res/img/common", "res/img/common/text", "res/img/title",
    "res/img/02_otalife", "res/img/02_otalife/map",
    "res/img/battle", "res/img/battle/card_anim", "res/img/battle/soul_anim", "res/img/battle/card_popupwondow",
    "res/img/battle/effect_anim_ball", "res/img/battle/effect",
    "res/img/04_result", "res/img/20_option", "res/img/goods_icon", "res/img/chara_icon", "res/img/card_check",
    "res/img/card_main", "res/img/stage_icon", "res/img/stage_map", "res/img/chara", "res/img/chara_adv",
    "res/img/enemy", "res/img/gacha_top", "res/img/menu_spot", "res/img/menu_stage", "res/img/spot",
    "res/img/enemy_icon", "res/img/story_chara", "res/img/story_bg", "res/img/rank", "res/img/buy/moe", "effect",
};
// clang-format on

bool wantsWideDesign(const Director& director) {
    if (director.deviceClass() == DeviceClass::Phone) return false;
    if (director.deviceClass() == DeviceClass::Tablet) return true;
    const Size frame = director.frameSize();
    // Only unknown device classes get this far. A frame of 1000 by 1200 has the ratio 1.2 and is
    // wide; 640 by 1136 has 1.775 and is narrow. Written as a negation, the test also makes an
    // empty frame wide, because 0 / 0 is not a number and compares false.
    return !(frame.height / frame.width > kWidestNarrowFrame);
}

void setSearchPaths() {
    auto& files = engine::FileSearch::instance();
    std::vector<std::string> paths(std::begin(kResourceFolders), std::end(kResourceFolders));
    // The writable folder is known only at run time, so it is added after the fixed list.
    paths.push_back(files.writablePath());
    files.setSearchPaths(std::move(paths));
}

}  // namespace

AppDelegate::~AppDelegate() {
    // Order matters here. Screens close while the game still exists, and the director goes before
    // the audio manager and the animation state, because destructors such as Battle's still use
    // both.
    if (isGameRunning()) screens().closeAllScreens();
    Director::shutDown();
    engine::dropPostedWork();
    AudioManager::destroyInstance();
    engine::ScriptEngine::instance().reset();
    anim::reset();
    resetSystemServices();
}

bool AppDelegate::launch() {
    gameLogHere();
    Director& director = Director::instance();
    director.setTitle("Soul Capsule");
    // The float literal is needed: 1 / 60 in integers would be 0.
    director.setFrameInterval(1.0f / 60);
    // The flag has to be set before the next line chooses the design size by it.
    set_iPad(wantsWideDesign(director));
    director.setDesignSize(is_iPad() ? kWideDesign : kNarrowDesign);

    // Only character handling changes; number formatting keeps its locale. If the system lacks
    // this locale, the call changes nothing.
    std::setlocale(LC_CTYPE, "ja_JP.UTF-8");
    setSearchPaths();
    anim::reserveEffectBuffer(kEffectBufferSize);
    engine::ScriptEngine::instance().reset();

    Node& scene = create<Node>();
    // MainScene joins its parent before Setting runs, and the director gets the scene only when it
    // is complete.
    scene.add(create<MainScene>()).Setting();
    director.runScene(scene);
    gameLogHere();
    return true;
}

void AppDelegate::enterBackground() {
    gameLogHere();
    Director::instance().pause();
    // The app can be sent away before a game has been created, and then there is nothing to time
    // or pause.
    if (isGameRunning()) {
        game().setBackgroundTimeInit();
        game().pause();
    }
    gameLogHere();
}

void AppDelegate::enterForeground() {
    gameLogHere();
    Director::instance().resume();
    if (isGameRunning()) {
        game().setBackgroundTime();
        game().resume();
    }
    gameLogHere();
}
