// Buying a further copy of a card with training parameters. No card is locked at present, so nothing leads here.
#pragma once

#include <string>

#include "Game/Collection/CardList.h"
#include "Game/Training/TraningResultData.h"

/// A card list in which a locked card opens the unlock screen.
class TraningCardListPopup : public CardList {
private:
    std::string getCsdName() const override { return "TraningCardListPopup.csb"; }
    void button_func(int index) override;
};

class TraningCardUnlock : public Screen {
public:
    /// `cardIndex` is the card's place in the list; `onEnd` is called once it is unlocked.
    void Setting(const std::string& charaId, int cardId, int cardIndex, Callback onEnd);
    void update(float seconds) override;

private:
    int sameCardUnlockNum() const;
    ParamValues price() const;
    void setFlash();
    void sendCardUnlock();
    void onCardUnlockDone(const ParamValues& shownPrice);

    std::string m_charaId;
    int m_cardId = 0;
    int m_cardIndex = 0;
    Callback m_onEnd;
};
