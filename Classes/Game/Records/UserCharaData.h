// One character that the player owns. The fields come from the server. The training state lives in the local store
// under the object id, and every copy of a record shares it: what one copy writes, all of them read.
#pragma once

#include <array>
#include <string>
#include <vector>

struct UserCharaData {
    static constexpr int kParamCount = 5;
    static constexpr int kTraningCount = 6;
    static constexpr int kMaxTraningEnergy = 10;
    /// A new character has its first five cards equipped.
    static constexpr int kEquippedCards = 5;
    static constexpr int kNoKega = -1;
    static constexpr int kEventNotRunning = -2;
    static constexpr int kEventNoDeadline = -1;

    UserCharaData();

    std::string objectId;
    /// Its row of "chara".
    int masterId = 0;
    int level = 1;
    int createTime = 0;
    /// The cards it has unlocked.
    std::vector<int> cardIds;
    /// One for each row of "traning_lvup".
    std::vector<int> abilityLevels;
    /// The levels of the special trainings.
    std::array<int, kTraningCount> traningLevels{};

    std::string getCardString() const;
    /// An index outside 0 to 5 reads as 0 and is not written.
    int getTraningLv(int index) const;
    void setTraningLv(int index, int value);

    /// Attack and HP in battle: those of the level plus the "pure" share that the ability levels add.
    int getAtk() const;
    int getHp() const;
    int getPureAtk() const;
    int getPureHp() const;

    /// The training parameters by index: power, intel, physical, appearance, delusion.
    int getParam(int index) const;
    void setParam(int index, int value);
    int getPower() const { return getParam(0); }
    int getIntel() const { return getParam(1); }
    int getPhysical() const { return getParam(2); }
    int getAppearance() const { return getParam(3); }
    int getDelusion() const { return getParam(4); }
    void setPower(int value) { setParam(0, value); }
    void setIntel(int value) { setParam(1, value); }
    void setPhysical(int value) { setParam(2, value); }
    void setAppearance(int value) { setParam(3, value); }
    void setDelusion(int value) { setParam(4, value); }

    int getTraningTurn() const;
    void setTraningTurn(int turn);
    int getTraningEnergy() const;
    void setTraningEnergy(int energy);

    /// The kind of injury. Setting one starts its healing time.
    int getKegaKind() const;
    void setKegaKind(int kind);
    /// Seconds until the injury heals.
    int getKegaTime() const;
    /// The chance of injury in a training slot.
    int getKegaPrecent(int slot) const;
    void setKegaPrecent(int slot, int percent);

    bool getSpecial(int index) const;
    void setSpecial(int index, bool on);
    bool getCardEquip(int index) const;
    void setCardEquip(int index, bool on);

    /// Whether the event was ever seen, and ever cleared.
    bool getEventHistory(int eventId) const;
    void setEventHistory(int eventId, bool seen);
    bool getEventClearHistory(int eventId) const;
    void setEventClearHistory(int eventId, bool cleared);

    /// kEventNotRunning, kEventNoDeadline or the training turn at which the event falls due.
    int getEvent(int eventId) const;
    /// A training parameter as it stood when the event started.
    int getEventParam(int eventId, int index) const;
    void addEvent(int eventId);
    void setEventClear(int eventId);
    void setEventFailed(int eventId);
    /// The events that are running and not yet due.
    std::vector<int> getEventList() const;
    /// Lets the events marked "evo_reset" happen again after an evolution.
    void evoInit();

    std::vector<int> getOutList() const;
    void setOutList(const std::vector<int>& outIds);

    /// The rest charges, which all characters share and which come back with time.
    static int getRestCount();
    /// Seconds until the next charge.
    static int getRestTime();
    static void minusRestCount();
};

/// Whether the player has ever owned such a character.
bool getCharaHistory(int masterId);
void enableCharaHistory(int masterId);
