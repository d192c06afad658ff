/*
 * Builds requests about other players and sends them to server scripts, the refresh at once and
 * the others after the player agrees in a dialog. Each request names the player's own object in
 * obj_id, and those about someone else add f_obj_id.
 */
#include "Game/Versus/FriendRequests.h"

#include "Game/Records/PlayerRecords.h"
#include "Game/Request.h"
#include "Game/ScreenStack.h"
#include "System/Popup.h"

namespace {

RequestJson ownRequest() {
    return RequestJson().add("obj_id", playerRecords().getUserData().objectId);
}

RequestJson requestAbout(const UserFriendData& other) {
    return ownRequest().add("f_obj_id", other.objectId);
}

// The button does not close the dialog; the answer does, whether success or failure. Only success
// calls onDone, which may be empty.
void confirm(const UserFriendData& other, const std::string& label, const std::string& script, const RequestJson& json,
             const Callback& onDone) {
    auto& dialog = screens().openDialog<Popup>();
    // Script, request and callback are captured by value because the button is pressed after this
    // function has returned.
    const auto send = [&dialog, script, json, onDone] {
        const auto onSuccess = [&dialog, onDone](const Json&) {
            dialog.close();
            if (onDone) onDone();
        };
        sendScript(dialog, script, json, onSuccess, [&dialog](int) { dialog.close(); });
    };
    dialog.ask(other.name, other.comment, {"閉じる"}, {.text = label, .action = send, .closes = false});
}

}  // namespace

void refreshFriends() {
    sendScript("user_friend_update.js", ownRequest());
}

void confirmFriendScript(const UserFriendData& other, const std::string& label, const std::string& script) {
    confirm(other, label, script, requestAbout(other), {});
}

void confirmFriendRequest(const UserFriendData& other, Callback onSent) {
    const UserData& user = playerRecords().getUserData();
    RequestJson json = requestAbout(other);
    json.add("name", user.userFreeName).add("f_name", other.name);
    json.add("comment", user.userComment).add("f_comment", other.comment);
    json.addQuoted("rank", user.userRank).addQuoted("f_rank", other.rank);
    confirm(other, "フレンド申請", "user_friend_add.js", json, onSent);
}
