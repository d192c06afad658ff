// A character's cards, five to a row, shown over the current screen under the node's name as its title.
#pragma once

#include <string>
#include <vector>

#include "System/Screen.h"

class Popup;

/// The cards of an owned character. Here the player chooses those that it takes into battle.
class CardList : public Screen {
public:
    /// Fades the list in under the character's name.
    static void open(const std::string& objectId);

    void Setting(const std::string& objectId);
    void update(float seconds) override;

    void setReturnEvent(Callback action);
    int equipNum() const;

protected:
    void loadList();
    void change();
    virtual std::string getCsdName() const { return "CardListPopup.csb"; }
    virtual int masterId() const;
    virtual bool isEquipped(int index) const;
    /// A card was tapped.
    virtual void button_func(int index);
    /// No card has to be unlocked first.
    bool lock(int /*index*/) const { return false; }

    std::string m_objectId;
    std::vector<int> m_cardIds;

private:
    void toggleEquip(int index, Popup& cardPopup);
};

/// The cards of any character of the master data, only to look at.
class CardListMain : public CardList {
public:
    static void open(int masterId);

    void Setting(int masterId);

private:
    int masterId() const override { return m_masterId; }
    bool isEquipped(int) const override { return false; }
    void button_func(int index) override;

    int m_masterId = 0;
};
