/*
 * Shows the player's own data and opens the dialogs that change the name and comment or show the
 * device change code. Setting() looks up the four labels once, and update() rewrites them from the
 * records, so a change made in a dialog on top appears without any message between the two.
 */
#include "Game/Menu/Profile.h"

#include "Game/Menu/CommentPopup.h"
#include "Game/Menu/NamePopup.h"
#include "Game/Records/PlayerRecords.h"
#include "Game/ScreenStack.h"
#include "System/Log.h"
#include "System/MasterData.h"

namespace {

void showDeviceChangeCode() {
    auto& dialog = screens().openDialog<DataCodeCheck>();
    // The code is the loginId, not the objectId that the profile shows as the player's id.
    dialog.notify("機種変更コード確認", playerRecords().getUserData().loginId, {"閉じる"});
    dialog.at<Text>("popup/description").setFontSize(25);
}

}  // namespace

void Profile::Setting() {
    loadMenu("Profile.csb");
    m_name = at<Text>("bg/user_name/text");
    m_id = at<Text>("bg/user_info/id/text");
    m_comment = at<Text>("bg/user_comment/text");
    m_level = at<Text>("bg/user_info/level/text");
    // Needs the four labels above to be set.
    update(0);
    onRelease(at<Button>("close_button"), Se::Button, [this] { close(); });
    onRelease(at<Button>("bg/user_info/data_button"), Se::Button, showDeviceChangeCode);
    onRelease(at<Button>("bg/user_name/name_button"), Se::Button,
              [] { screens().openDialog<NamePopup>().Setting(true); });
    onRelease(at<Button>("bg/user_comment/comment_button"), Se::Button,
              [] { screens().openDialog<CommentPopup>().Setting(true); });
    gameLog("Profile::Setting");
}

void Profile::update(float) {
    const UserData& user = playerRecords().getUserData();
    // Counted from the "user" row of the present level: with 500 in its "exp" and 420 gained, 80
    // are missing.
    const int missing = convertInteger(masterRow("user", user.userLevel), "exp") - user.userExp;
    m_name->setString(user.userFreeName);
    m_id->setString(user.objectId);
    m_comment->setString(user.userComment);
    m_level->setString(sret("%d (次に必要な経験値 %d)", user.userLevel, missing));
}
