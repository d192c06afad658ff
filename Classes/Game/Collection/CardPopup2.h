// The dialog with one card enlarged above its text.
#pragma once

#include "System/Popup.h"

class CardPopup2 : public Popup {
public:
    /// Opens one only to look at the card.
    static void show(int cardId);

    /// With one button, and with two.
    void Setting(int cardId, const std::string& title, const DialogButton& button);
    void Setting(int cardId, const std::string& title, const DialogButton& left, const DialogButton& right);
    void update(float seconds) override;

private:
    std::string getCsdName() const override { return "CardEquipPopup.csb"; }
    void addCard(int cardId);
    void setFlash();
};

/// Turns the right button of a dialog blue, as it is wherever it takes something away.
void showAsRemoval(Popup& dialog);
