// The detail page of any character of the master data; one that the player has never owned is only a silhouette.
#pragma once

#include "Game/Collection/CharaInfo.h"

class CharaInfoMaster : public CharaInfo {
public:
    /// Fades the page in over whatever is on screen, as "キャラ詳細" with a "閉じる" button: for the icons of drops.
    static void showAsPopup(int masterId);

    void Setting(int masterId);
};
