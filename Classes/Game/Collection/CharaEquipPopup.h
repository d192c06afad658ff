// The dialog that shows an owned character and its equipped cards before it joins or leaves a deck.
#pragma once

#include "System/Popup.h"

struct UserCharaData;

class CharaEquipPopup : public Popup {
public:
    enum class Purpose { Add, Remove };

    /// `action` stands to the right of "閉じる".
    void Setting(const std::string& objectId, Purpose purpose, const DialogButton& action);

private:
    std::string getCsdName() const override { return "CharaEquipPopup.csb"; }
    void showEquippedCards(const UserCharaData& chara);
};
