/*
 * Sends the typed code to the server and, on success, marks the tutorial as finished, stores the
 * account's points through AdUtils and shows a notice whose button closes the dialog.
 */
#include "Game/Menu/DataTrans.h"

#include "Game/Records/PlayerRecords.h"
#include "Game/Request.h"
#include "Game/TutorialState.h"
#include "System/AdUtils.h"
#include "System/Log.h"
#include "System/Popup.h"
#include "engine/ui/EditBox.h"

void DataTrans::Setting() {
    loadEntry("DataPopup.csb", "32文字を入力してください", 32, true).setFontSize(23);
    onPress(sendButton(), Se::None, [this] { send(); });
    gameLog("DataTrans::Setting");
}

void DataTrans::send() {
    // The answer's handler captures this callback and not the dialog, so its first two steps touch
    // nothing of the dialog.
    const Callback closeEntry = guarded([this] { close(); });
    const auto onMoved = [closeEntry](const Json&) {
        tutorialState().setTutorial(kTutorialFinished);
        // At once: the paid stones would be lost to a player who quits with the notice open.
        AdUtils::setPoint(playerRecords().getUserData().userPoint);
        showNotice("機種変更確認", "機種変更に成功しました", {"閉じる", closeEntry});
    };
    sendScript("user_data_trans.js", RequestJson().add("input_userId", enteredText()).add("os", "android"), onMoved);
}
