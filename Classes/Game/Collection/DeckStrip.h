// Shows one deck's members at a time, and pages through the nine decks with two arrows. The deck in view is the
// player's current deck. A screen keeps one as a member; its nodes come from content/lib/decks.lua:
//
//     m_decks.setUp(at<ListView>("up_deck/deck_list"), menu());
#pragma once

#include <functional>
#include <string>

#include "Game/Records/UserDeckData.h"
#include "System/EngineNames.h"

class DeckStrip {
public:
    enum class Turn { Left = -1, Right = 1 };

    /// Called for each member's button whenever the pages are built.
    std::function<void(Button& slot, const std::string& objectId)> onMember;
    /// Called after an arrow has changed the current deck.
    std::function<void(Turn)> onTurn;

    /// Builds the pages, and wires the children "deck_left" and "deck_right" of `arrows`.
    void setUp(ListView& list, Node& arrows, std::string pageFile = "PopupDeckLine.csb");
    /// Builds the pages anew from the player's decks.
    void stageDeckCreate();
    /// Whether the decks have changed since then.
    bool isOutOfDate() const;

    int deck() const { return m_deck; }

private:
    Node& buildPage(int deck) const;
    void turn(Turn direction);
    void showArrows();

    Ref<ListView> m_list;
    Ref<Widget> m_left;
    Ref<Widget> m_right;
    std::string m_pageFile;
    UserDeckData m_shown;
    int m_deck = 0;
};

/// Gives a "PopupDeckLine.csb" row the frame of a team type, and a title.
void showDeckFrame(Node& line, int type, const std::string& title);
/// Shows a face in one of the row's five places.
Button& showDeckSlot(Node& line, int place, const std::string& picture);
/// The same for a character, with its stars.
Button& showDeckChara(Node& line, int place, int masterId);
