/*
 * Builds a script's parameters as JSON and queues the call, merging the answer into the player's
 * records before a callback sees it. The overload with an owner only wraps the callbacks in the
 * owner's guard and hands on to the plain one, so the merge happens even when the screen has gone.
 * The stone variant adds a step of its own between merge and callback.
 */
#include "Game/Request.h"

#include "Game/Records/PlayerRecords.h"
#include "System/AdUtils.h"
#include "System/DBData.h"
#include "System/DBManager.h"

RequestJson::RequestJson() {
    m_writer.beginObject().member("userId", DBData::createUserId());
}

RequestJson& RequestJson::add(std::string_view name, std::int64_t number) {
    m_writer.member(name, number);
    return *this;
}

RequestJson& RequestJson::add(std::string_view name, std::string_view text) {
    m_writer.member(name, text);
    return *this;
}

RequestJson& RequestJson::addQuoted(std::string_view name, std::int64_t number) {
    return add(name, std::to_string(number));
}

// With the prefix "l", the values 7 and 9 become "l0":7 and "l1":9; an empty list adds nothing.
RequestJson& RequestJson::addList(const std::vector<int>& numbers, std::string_view prefix) {
    for (std::size_t i = 0; i < numbers.size(); ++i) add(sret("%s%d", prefix, i), numbers[i]);
    return *this;
}

RequestJson& RequestJson::addList(const std::vector<std::string>& texts, std::string_view prefix) {
    for (std::size_t i = 0; i < texts.size(); ++i) add(sret("%s%d", prefix, i), texts[i]);
    return *this;
}

void sendScript(const std::string& script, const RequestJson& json, AnswerCallback onSuccess, CancelCallback onCancel,
                int hostValue) {
    const auto mergeThenReport = [onSuccess = std::move(onSuccess)](const std::string& response) {
        const Json answer = Json::parse(response);
        // When dataSync returns false, the callback is left out.
        if (playerRecords().dataSync(answer) && onSuccess) onSuccess(answer);
    };
    DBManager::getInstance()->pushScriptApi(script, json.text(), hostValue, false, mergeThenReport,
                                            std::move(onCancel));
}

void sendScript(Node& owner, const std::string& script, const RequestJson& json, AnswerCallback onSuccess,
                CancelCallback onCancel, int hostValue) {
    if (onSuccess) onSuccess = owner.guarded(std::move(onSuccess));
    if (onCancel) onCancel = owner.guarded(std::move(onCancel));
    sendScript(script, json, std::move(onSuccess), std::move(onCancel), hostValue);
}

void sendStoneScript(Node& owner, const std::string& script, const RequestJson& json, AnswerCallback onSuccess,
                     CancelCallback onCancel) {
    if (onCancel) onCancel = owner.guarded(std::move(onCancel));
    const int paidBefore = playerRecords().getUserData().userPoint;
    // Going through the overload without an owner, the stone count is adjusted even if the owner
    // has left the scene; only the report is guarded.
    sendScript(
        script, json,
        [paidBefore, report = owner.guarded(std::move(onSuccess))](const Json& answer) {
            // The records already hold the answer's count here. From 300 paid stones, an answer of
            // 250 sets the device to 250, while 350 leaves it alone.
            if (const int paid = playerRecords().getUserData().userPoint; paid <= paidBefore) AdUtils::setPoint(paid);
            report(answer);
        },
        std::move(onCancel));
}
