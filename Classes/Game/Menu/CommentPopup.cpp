/*
 * Sends the typed comment to the server and closes when the player dismisses the notice of
 * success; an empty entry gets a notice instead, and nothing is sent.
 */
#include "Game/Menu/CommentPopup.h"

#include "Game/Request.h"
#include "System/Log.h"
#include "System/Popup.h"

void CommentPopup::Setting(bool closable) {
    loadEntry("CommentPopup.csb", "最大10文字", 10, closable);
    onPress(sendButton(), Se::None, [this] { send(); });
    gameLog("CommentPopup::Setting");
}

void CommentPopup::send() {
    if (enteredText().empty()) {
        showNotice("一言コメント確認", "コメントが空欄です。");
        return;
    }
    sendScript(*this, "user_comment_update.js", RequestJson().add("comment", enteredText()), [this](const Json&) {
        showNotice("一言コメント確認", "一言コメント入力に成功しました", {"閉じる", guarded([this] { close(); })});
    });
}
