// The last look before a versus battle: the deck to fight with and, for a rank battle, the season's rules and the
// player's progress. It stays open behind the battle, ready for the next one.
#pragma once

#include "Game/Collection/DeckStrip.h"
#include "System/Popup.h"

class PvpBattleStatusPopup : public Popup {
public:
    void Setting(bool isRank, const std::string& title, const std::string& message, Callback onDecide,
                 Callback onClose);
    void update(float seconds) override;

protected:
    std::string getCsdName() const override { return "PvpBattleStatusPopup.csb"; }

private:
    void showSeason();

    bool m_isRank = false;
    DeckStrip m_decks;
};
