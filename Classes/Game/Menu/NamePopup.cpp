/*
 * Sends the typed name to the server, and on success closes by way of a notice and hands control
 * back to the tutorial course.
 */
#include "Game/Menu/NamePopup.h"

#include "Game/Request.h"
#include "Game/TutorialCourse.h"
#include "Game/TutorialState.h"
#include "System/Log.h"
#include "System/Popup.h"

void NamePopup::Setting(bool closable) {
    loadEntry("NamePopup.csb", "最大10文字", 10, closable);
    onPress(sendButton(), Se::Decide, [this] { send(); });
    gameLog("NamePopup::Setting");
}

void NamePopup::send() {
    if (enteredText().empty()) {
        showNotice("名前確認", "名前が空欄です。");
        return;
    }
    sendScript(*this, "user_name_update.js", RequestJson().add("name", enteredText()), [this](const Json&) {
        // Only the naming step is advanced, so a later change from the profile leaves the
        // tutorial's progress alone.
        if (tutorialState().getTutorial() == kTutorialName) tutorialState().addTutorial();
        const Callback goOn = guarded([this] {
            close();
            tutorialCourse().tutorialMain();
        });
        showNotice("名前確認", "名前入力に成功しました", {"閉じる", goOn});
    });
}
