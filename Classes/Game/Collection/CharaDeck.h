// The deck editor: one of the nine decks on top, and under it the characters that can be put into it.
#pragma once

#include "Game/Collection/CharaList.h"
#include "Game/Collection/DeckStrip.h"

class CharaDeck : public CharaList {
public:
    static constexpr const char* kPageName = "編成";

    /// Shows the character, with a button that puts it into the current deck.
    static void offerToAdd(const std::string& objectId);

    void Setting() override;
    void update(float seconds) override;

private:
    int getDeck() const override { return m_decks.deck(); }
    void tutorialCheck() const;

    DeckStrip m_decks;
};
