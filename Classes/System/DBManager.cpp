#include "System/DBManager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "System/DBData.h"
#include "System/Easing.h"
#include "System/Log.h"
#include "System/PopIn.h"
#include "System/Popup.h"
#include "System/ScreenHost.h"
#include "System/UserDefaultCache.h"
#include "core/Digest.h"
#include "core/Json.h"
#include "engine/net/AssetUpdater.h"
#include "engine/ui/LoadingBar.h"

namespace {

constexpr Vec2 kPopupPosition{107, 0};
constexpr int kRetriesBeforeCancelIsOffered = 2;

DBManager* s_instance = nullptr;

/// A sign-up and a device transfer carry login ids that are not the saved one yet.
void hideLoginIds(const Json& message) {
    for (const Json& id : {message["userId"], message["input_userId"], message["userdata"]["userName"]}) {
        hideFromLog(id.asString());
    }
}

/// The requests that grant or record something: bonuses, presents and videos, sorties and their results, outings
/// and events, rank results, draws and purchases.
constexpr std::array kOutboxScripts{"insentive_add.js", "stage_start.js", "spot_result.js", "out_result.js",
                                    "pvp_result.js",    "gacha.js",       "goods_buy.js"};
constexpr const char* kOutboxStoreKey = "outbox";
/// A request that the server never answers, such as one that meets a fault of its own every time, would keep every
/// later one waiting. The server has the records of whatever it ran, which the next login brings, so past this many
/// tries only a grant that never reached it is given up.
constexpr int kMostLateSends = 20;

bool goesThroughOutbox(const std::string& script) {
    return std::ranges::find(kOutboxScripts, script) != kOutboxScripts.end();
}

/// The outbox's requests in the order they were first sent, without callbacks.
std::vector<DBCommand> readOutbox() {
    std::vector<DBCommand> commands;
    for (const Json& entry : Json::parse(localStore().getStringForKey(kOutboxStoreKey)).elements()) {
        DBCommand command{
            .script = entry["script"].asString(), .param = entry["param"].asString(), .value = entry["value"].asInt(1)};
        command.key = entry["key"].asString();
        command.lateSends = entry["late_sends"].asInt();
        if (goesThroughOutbox(command.script) && !command.key.empty()) commands.push_back(std::move(command));
    }
    return commands;
}

void writeOutbox(const std::vector<DBCommand>& commands) {
    engine::JsonWriter json;
    json.beginArray();
    for (const DBCommand& command : commands) {
        json.beginObject()
            .member("script", command.script)
            .member("param", command.param)
            .member("value", command.value)
            .member("key", command.key)
            .member("late_sends", command.lateSends)
            .end();
    }
    localStore().setStringForKey(kOutboxStoreKey, json.end().str());
}

}  // namespace

DBManager* DBManager::getInstance() {
    return s_instance;
}

DBManager::DBManager() {
    s_instance = this;
}

void showLoadingCancel(const Screen& overlay, bool shown) {
    overlay.at("cancel_button").setVisible(shown);
    overlay.at("board").setVisible(!shown);
    overlay.at("board_cancel").setVisible(shown);
}

DBManager::~DBManager() {
    if (s_instance == this) s_instance = nullptr;
}

void DBManager::Setting() {
    loadMenu("Loading.csb");
    screenHost().addLoadingFigure(at("pos"), "player", 0);
    onTap(at<Button>("cancel_button"), Se::Button, [this] { m_cancelRequested = true; });
    add(create<Node>(), "popup").setPosition(kPopupPosition);
    update(0);
}

void DBManager::update(float /*seconds*/) {
    m_shownProgress = easeShownNumber(m_shownProgress, m_targetProgress);
    menu().setVisible(isDBLoading());
    if (!isDBLoading()) return;

    const bool underWay = m_shownProgress > 0 && m_shownProgress < kFullProgress;
    at("loadbar").setVisible(underWay);
    at<LoadingBar>("loadbar/bar").setPercent(m_shownProgress);
    showLoadingCancel(*this, m_retryCount >= kRetriesBeforeCancelIsOffered);
    at<Text>("message").setString(underWay              ? sret("  %d%%", m_shownProgress)
                                  : m_shownProgress > 0 ? "通信中..."
                                                        : "DL中...");
}

void DBManager::setPopup(Node& dialog, bool fade, bool gray) {
    popIn(Node::at("popup"), dialog, fade, gray);
}

bool DBManager::isDBLoading() const {
    return m_asset == AssetState::Downloading || !m_queue.empty();
}

DBCommand DBManager::getCommand() const {
    return m_queue.empty() ? DBCommand{} : m_queue.front();
}

void DBManager::pushScriptApi(std::string script, std::string param, int value, bool checkAssetsFirst,
                              DBCommand::OnSuccess onSuccess, DBCommand::OnError onError) {
    DBCommand command{std::move(script), std::move(param), value, std::move(onSuccess), std::move(onError)};
    noteNewRequest(command);
    if (checkAssetsFirst) {
        downloadAsset([this, command] { m_sendAfterAssets = enqueue(command); });
    } else if (enqueue(std::move(command))) {
        sendCurrent();
    }
    update(0);
}

void DBManager::pushAfterAssetCheck(std::string script, std::function<std::string()> writeParam,
                                    DBCommand::OnSuccess onSuccess) {
    downloadAsset([this, script, writeParam, onSuccess] {
        DBCommand command{.script = script, .param = writeParam(), .onSuccess = onSuccess};
        noteNewRequest(command);
        m_sendAfterAssets = enqueue(std::move(command));
    });
    update(0);
}

bool DBManager::enqueue(DBCommand command) {
    const bool idle = m_queue.empty();
    if (idle) {
        std::vector<DBCommand> outbox = readOutbox();
        // One of an account that another has taken the place of on this device would bring that account back.
        std::erase_if(outbox, [](const DBCommand& unanswered) {
            return unanswered.lateSends >= kMostLateSends ||
                   Json::parse(unanswered.param)["userId"].asString() != DBData::savedUserId();
        });
        for (DBCommand& unanswered : outbox) ++unanswered.lateSends;
        writeOutbox(outbox);
        for (DBCommand& unanswered : outbox) {
            hideLoginIds(Json::parse(unanswered.param));
            gameLog(sret("script:%s again", unanswered.script));
            // Whoever asked has gone.
            unanswered.onSuccess = m_onLateAnswer;
            m_queue.push_back(std::move(unanswered));
        }
    }
    m_queue.push_back(std::move(command));
    return idle;
}

void DBManager::noteNewRequest(const DBCommand& command) {
    hideLoginIds(Json::parse(command.param));
    gameLog(sret("script:%s", command.script));
    gameLog(sret("param:%s", command.param));
    m_retryCount = 0;
    m_cancelRequested = false;
}

void DBManager::sendCurrent() {
    DBCommand& command = m_queue.front();
    if (goesThroughOutbox(command.script)) {
        if (command.key.empty()) command.key = engine::randomToken();
        // A retry after a refusal, which let it go, is kept again.
        std::vector<DBCommand> outbox = readOutbox();
        if (std::ranges::find(outbox, command.key, &DBCommand::key) == outbox.end()) {
            outbox.push_back(command);
            writeOutbox(outbox);
        }
    }
    DBData::scriptApi(command.script, command.param, command.value, command.key);
}

void DBManager::answered() {
    if (m_queue.empty() || m_queue.front().key.empty()) return;
    std::vector<DBCommand> outbox = readOutbox();
    std::erase_if(outbox, [&](const DBCommand& kept) { return kept.key == m_queue.front().key; });
    writeOutbox(outbox);
}

void DBManager::receiveAnswer(const std::string& response) {
    hideLoginIds(Json::parse(response));
    gameLog(sret("script %s", response));
    const Json answer = Json::parse(response);
    if (!answer.isObject()) {
        errorCheck(response);
        return;
    }
    // A refusal is an answer too: the server changed nothing, and a retry is a request of its own.
    answered();
    const bool refused = answer.has("message") || (answer.has("status") && !answer["status"].isNull());
    if (refused && !m_queue.empty() && m_queue.front().lateSends > 0) {
        // Nobody waits to retry it; the player's own request goes on.
        gameLog(sret("%s refused again", m_queue.front().script));
        m_queue.pop_front();
        m_retryCount = 0;
        if (!m_queue.empty()) sendCurrent();
        return;
    }
    if (!errorCheck(response)) nextScript(response);
}

bool DBManager::errorCheck(const std::string& response) {
    gameLog(sret("res:%s", response));
    const Json answer = Json::parse(response);
    if (!answer.isObject()) {
        // A proxy's error page or half an answer: the script may not have run at all.
        gameLog(answer ? "invalid!" : "parse error!!");
        transferFailed();
        return true;
    }

    const Json status = answer["status"];
    const Json message = answer["message"];
    if (!message && (!status || status.isNull())) return false;

    const int code = status.asInt();
    if (m_cancelRequested) {
        reScript();
    } else if (message.isString()) {
        offerRetry(create<LargePopup>(), "通信エラー", message.asString(), code);
    } else if (message) {
        offerRetry(create<Popup>(), "通信エラー", "不明なエラー", code);
    } else {
        offerRetry(create<Popup>(), sret("通信エラー:%d", code), "通信エラー", code);
    }
    return true;
}

void DBManager::offerRetry(Popup& dialog, const std::string& title, const std::string& message, int code) {
    setPopup(dialog, false, true);
    dialog.ask(title, message, {"キャンセル", [this, code] { errorScript(code); }},
               {"リトライ", [this] { reScript(); }});
}

void DBManager::transferFailed() {
    if (m_cancelRequested) {
        reScript();
        return;
    }
    auto& dialog = create<LargePopup>();
    setPopup(dialog, false, true);
    dialog.notify("通信失敗", "通信に失敗しました\n電波を確認してみてください。\n",
                  {"リトライ", [this] { reScript(); }});
}

void DBManager::reScript() {
    if (m_queue.empty()) return;
    if (m_cancelRequested) {
        errorScript(0);
        return;
    }
    sendCurrent();
    ++m_retryCount;
}

void DBManager::nextScript(const std::string& response) {
    if (m_queue.empty()) return;
    // The request stays queued during its callback, so that one pushed from there waits its turn.
    if (const auto onSuccess = m_queue.front().onSuccess) onSuccess(response);
    if (!m_queue.empty()) m_queue.pop_front();
    m_retryCount = 0;
    if (!m_queue.empty()) sendCurrent();
}

void DBManager::errorScript(int code) {
    if (m_queue.empty()) return;
    // A request sent again ahead of the player's own is given up with it, and the screen that asked is told.
    const auto asked = std::ranges::find(m_queue, 0, &DBCommand::lateSends);
    const auto onError = asked != m_queue.end() ? asked->onError : nullptr;
    m_queue.clear();
    if (onError) onError(code);
}
