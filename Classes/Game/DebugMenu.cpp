// The developer's menu. Its entries go to debugEditMenu, which this build leaves empty.
#include <ranges>

#include "Game/DebugSwitches.h"
#include "Game/LoginSession.h"
#include "Game/MainScene.h"
#include "Game/Records/PlayerRecords.h"
#include "Game/Request.h"
#include "Game/Story/StoryStarts.h"
#include "Game/TutorialState.h"
#include "System/AlertViewManager.h"
#include "System/DBManager.h"
#include "System/Format.h"
#include "System/Log.h"
#include "System/MasterData.h"
#include "System/UserDefaultCache.h"
#include "master/Cells.h"

namespace {

// Not an event's id: debugEventClear() takes it as a request to go through all of them.
constexpr int kAllEvents = -1;
constexpr int kFullParameter = 9999;

// Turns the entered text into a number before the action sees it. The action is captured by value,
// since it runs only when the entry is used.
void numberEntry(const std::string& label, std::function<void(int)> action) {
    debugEditMenu(label, [action](const std::string& text) { action(master::leadingInteger(text)); });
}

// Acts on 1 and ignores any other number, so entering 0 does not undo anything.
void switchEntry(const std::string& label, Callback whenOn) {
    numberEntry(label, [whenOn](int n) {
        if (n == 1) whenOn();
    });
}

// Sends a script and, on success, brings the player's records up to date before the alert appears.
// The failure handler is empty, so a failed request gives no message from here. Callers word the
// message as if the work were done, which holds because it is shown only after success.
void sendAndAlert(const std::string& script, const RequestJson& json, bool checkAssets, const std::string& title,
                  const std::string& message) {
    const auto onSuccess = [title, message](const std::string& answer) {
        playerRecords().dataSync(answer);
        AlertViewManager::getInstance()->showAlertView(title, message, {}, AlertViewManager::ButtonCount::One, "はい");
    };
    DBManager::getInstance()->pushScriptApi(script, json.text(), 1, checkAssets, onSuccess, {});
}

void debugCharaAdd(int id) {
    sendAndAlert("chara_add.js", RequestJson().add("masterId", id), true, "キャラ追加",
                 sret("キャラID:%dを追加しました。", id));
}

void debugGoodsAdd(int id) {
    sendAndAlert("goods_add.js", RequestJson().add("masterId", id), true, "グッズ追加",
                 sret("グッズID:%dを追加しました。", id));
}

void debugCharaAllAdd(int count) {
    sendAndAlert("chara_all_add.js", RequestJson().add("max_id", count), true, "キャラ追加", "全キャラ追加しました。");
}

void debugGoodsAllAdd(int count) {
    sendAndAlert("goods_all_add.js", RequestJson().add("max_id", count), true, "グッズ追加", "全グッズ追加しました。");
}

// The energy comes from the "user" row of the level, so the level must have a row there.
void debugUserLevel(int level) {
    const int energy = convertInteger(masterRow("user", level), "energy_max");
    sendAndAlert("user_level.js", RequestJson().add("lv", level).add("energy", energy), true, "ユーザーレベル",
                 "レベルを上げました。");
}

/// Gives the entered amount of the currency that the request calls `member`.
void currencyEntry(const std::string& name, std::string_view member) {
    debugEditMenu(name + ":", [name, member](const std::string& text) {
        RequestJson json;
        // The request names all three currencies, with 0 for those not meant: 500 entered for
        // "coin" sends point 0, free_point 0 and coin 500. The captured `member` is only a view,
        // so callers must pass text that outlives the entry, as a literal does.
        for (const char* each : {"point", "free_point", "coin"}) {
            json.addQuoted(each, each == member ? master::leadingInteger(text) : 0);
        }
        sendAndAlert("insentive_add.js", json, false, name + "追加", sret("%s:%sを追加しました。", name, text));
    });
}

// Only stores the id on the device; no request is sent and no running event is touched.
void debugEventForce(int eventId) {
    localStore().setIntegerForKey("debug_event_force", eventId);
}

void debugOutForce(int outId) {
    localStore().setIntegerForKey("debug_out_force", outId);
}

void debugEventClear(int eventId) {
    if (eventId == kAllEvents) {
        // Calls itself with the ids from 0 up to the count, so 0, 1 and 2 for three events. None
        // of them equals kAllEvents, which keeps the recursion one level deep.
        for (int id = 0; id < masterCount("traning_event"); ++id) debugEventClear(id);
        return;
    }
    for (UserCharaData chara : playerRecords().getCharaMap() | std::views::values) {
        chara.setEventFailed(eventId);
        chara.setEventHistory(eventId, false);
        chara.setEventClearHistory(eventId, false);
    }
}

void debugCharaParam() {
    for (UserCharaData chara : playerRecords().getCharaMap() | std::views::values) {
        for (int index = 0; index < UserCharaData::kParamCount; ++index) chara.setParam(index, kFullParameter);
    }
}

// Expects the scene to contain "debug/menu". Entries that start a story or a login call this
// first, so that the menu does not stay over what follows.
void hideMenu(Node& scene) {
    scene.at("debug/menu").setVisible(false);
    gameLog("debug_menu_off");
}

// The step is stored before login() is called, so the login already finds the new one. Skipping
// and resetting the tutorial differ only in the step they pass.
void loginAtStep(Node& scene, int step) {
    hideMenu(scene);
    tutorialState().setTutorial(step);
    loginSession().login();
}

}  // namespace

// Registers the entries of the menu. Several of them capture the scene itself, so they must not be
// used after it is gone.
void MainScene::debugInit() {
    numberEntry("キャラ追加:", debugCharaAdd);
    // The entered number is ignored: whatever is entered, the count of the master table is sent as
    // the highest id.
    numberEntry("全キャラ追加:", [](int) { debugCharaAllAdd(masterCount("chara")); });
    numberEntry("ストーリー:", [this](int id) {
        hideMenu(*this);
        storyStartForce(id, {}, true, true);
    });
    numberEntry("育成ストーリー:", [this](int id) {
        hideMenu(*this);
        storyTraningStartForce(id, {}, false);
    });
    numberEntry("強制イベント:", debugEventForce);
    numberEntry("強制外出発生:", debugOutForce);
    numberEntry("イベント発生削除:", debugEventClear);
    numberEntry("全イベント発生削除:", [](int) { debugEventClear(kAllEvents); });
    numberEntry("グッズ追加:", debugGoodsAdd);
    numberEntry("全グッズ追加:", [](int) { debugGoodsAllAdd(masterCount("goods")); });
    numberEntry("ユーザーレベル変更:", debugUserLevel);
    // Unlike a switchEntry, this one and the next two also switch off: 1 turns the switch on and
    // any other number turns it off.
    numberEntry("全ステージオープン(0:off 1:on):", [](int n) { debugSwitches().setForceStage(n == 1); });
    numberEntry("アニメ種類別５つ(0:off 1:on):", [](int n) { debugSwitches().setForceAnime(n == 1); });
    numberEntry("バトルすぐクリア(0:off 1:on):", [](int n) { debugSwitches().setStageForceClear(n == 1); });
    switchEntry("育成パラメータ全開(0:off 1:on):", debugCharaParam);
    switchEntry("チュートリアルスキップ(0:off 1:on)", [this] { loginAtStep(*this, kTutorialFinished); });
    switchEntry("チュートリアルリセット(0:off 1:on)", [this] { loginAtStep(*this, kTutorialName); });
    switchEntry("ログインボーナスリセット(0:off 1:on)", [this] {
        hideMenu(*this);
        localStore().setIntegerForKey("day_login_bonus_time", 1);
    });
    // The first text is what the menu and the alert show, the second is the request's name for the
    // currency. It must match one of the three names in currencyEntry(), or only zeros are sent.
    currencyEntry("お金", "coin");
    currencyEntry("萌石(課金)", "point");
    currencyEntry("萌石(配布)", "free_point");
    // Hides the button that opens the menu along with the menu, and no entry here brings them
    // back.
    switchEntry("デバッグボタン消去(0:off 1:on)", [this] {
        at("debug/debug_button").setVisible(false);
        at("debug/menu_button").setVisible(false);
        hideMenu(*this);
    });
}
