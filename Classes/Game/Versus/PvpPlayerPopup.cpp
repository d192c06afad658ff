/*
 * Fills in the player's name and comment, and hands a copy of the player to the friend button,
 * whose request ends in a notice.
 */
#include "Game/Versus/PvpPlayerPopup.h"

#include "Game/Versus/FriendRequests.h"

void PvpPlayerPopup::Setting(const UserFriendData& player, Callback onClose) {
    notify("対戦相手確認", "", {"閉じる", std::move(onClose)});
    at<Text>("name/description").setString(player.name);
    at<Text>("comment/description").setString(player.comment);
    onTap(at<Button>("friend/button"), Se::Button, [player] {
        confirmFriendRequest(player, [name = player.name] { showNotice(name, "申請しました。", {"OK"}); });
    });
}
