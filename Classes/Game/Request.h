// How a screen talks to the server:
//
//     sendScript(*this, "chara_sell.js", RequestJson().add("coin", coins).addList(objectIds),
//                [this](const engine::Json&) { showSold(); });
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Json.h"

namespace engine {
class Node;
}

/// The parameter text of a script: one JSON object that starts with the player's "userId" and keeps its members in
/// the order they were added. Texts are escaped.
class RequestJson {
public:
    RequestJson();

    RequestJson& add(std::string_view name, std::int64_t number);
    RequestJson& add(std::string_view name, std::string_view text);
    /// A number that the script wants in quotes: "coin":"300".
    RequestJson& addQuoted(std::string_view name, std::int64_t number);
    /// One member for each value, numbered from 0: "l0", "l1" and so on.
    RequestJson& addList(const std::vector<int>& numbers, std::string_view prefix = "l");
    RequestJson& addList(const std::vector<std::string>& texts, std::string_view prefix = "l");

    std::string text() const { return m_writer.str(); }

private:
    engine::JsonWriter m_writer;
};

using AnswerCallback = std::function<void(const engine::Json& answer)>;
/// The player gave the request up. The code is the answer's "status", or 0.
using CancelCallback = std::function<void(int code)>;

/// Queues a script. Its answer is always merged into the player's records first; after that the callbacks run only
/// while `owner` is still in the scene, so they may capture `this`. The friend search alone has the host value 0.
void sendScript(engine::Node& owner, const std::string& script, const RequestJson& json, AnswerCallback onSuccess = {},
                CancelCallback onCancel = {}, int hostValue = 1);

/// The same for callbacks that must run whatever is on screen. They may capture no node.
void sendScript(const std::string& script, const RequestJson& json, AnswerCallback onSuccess = {},
                CancelCallback onCancel = {}, int hostValue = 1);

/// For a script that spends stones: the device's count of paid stones follows the server's down, but never up.
void sendStoneScript(engine::Node& owner, const std::string& script, const RequestJson& json, AnswerCallback onSuccess,
                     CancelCallback onCancel = {});
