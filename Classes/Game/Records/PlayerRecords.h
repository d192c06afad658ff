// What the player owns and has done, as the server last reported it: the account, the characters, goods, presents
// and stages, the friends, and the decks kept on the device. `dataSync` merges each answer of the server into them.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Game/Records/UserCharaData.h"
#include "Game/Records/UserData.h"
#include "Game/Records/UserDeckData.h"
#include "Game/Records/UserFriendData.h"
#include "Game/Records/UserGoodsData.h"
#include "Game/Records/UserPresentData.h"
#include "Game/Records/UserStageData.h"

namespace engine {
class Json;
}

class PlayerRecords {
public:
    using CharaMap = std::map<std::string, UserCharaData>;
    using GoodsMap = std::map<std::string, UserGoodsData>;
    using PresentMap = std::map<std::string, UserPresentData>;
    using StageMap = std::map<std::string, UserStageData>;
    using FriendList = std::vector<UserFriendData>;

    /// Master ids below this are the hero's forms.
    static constexpr int kMainOtaCount = 5;

    /// Merges the sections of a server's answer into the records. Always true: a bad answer merges nothing.
    bool dataSync(const std::string& answer);
    bool dataSync(const engine::Json& answer);

    UserData& getUserData() { return m_user; }
    const UserData& getUserData() const { return m_user; }
    /// The most energy of the player's level.
    int getEnergyMax() const;
    /// The rows of "present_box" that wait for this player, in order.
    std::vector<int> getWaitingPresents() const;
    int getPresentBoxNum() const { return static_cast<int>(getWaitingPresents().size()); }
    const CharaMap& getCharaMap() const { return m_charas; }
    /// Grows whenever the owned characters change, so that a screen can follow them without comparing them.
    std::uint64_t charaRevision() const { return m_charaRevision; }
    const GoodsMap& getGoodsMap() const { return m_goods; }
    const PresentMap& getPresentMap() const { return m_presents; }
    const StageMap& getStageMap() const { return m_stages; }
    /// An id that is not owned is a fault, and gives a blank record.
    UserCharaData getCharaData(const std::string& objectId) const;
    UserGoodsData getGoods(const std::string& objectId) const;
    bool isMainOta(const std::string& objectId) const;
    /// The hero in its current form, if the player has one.
    const UserCharaData* firstMainOta() const;
    /// True until the player has owned one.
    bool isNewChara(int masterId) const { return !getCharaHistory(masterId); }
    bool isNewGoods(int masterId) const { return !getGoodsHistory(masterId); }

    UserDeckData& getDeck() { return m_deck; }
    int getCurrentDeck() const;
    void setCurrentDeck(int deck);
    bool isDeck(const std::string& objectId) const;
    bool isDeck(int deck, const std::string& objectId) const;
    bool isDeckCharaType(int deck, int type) const;
    /// Fills the deck's first empty slot, if it has one, and saves the decks.
    void addDeck(int deck, const std::string& objectId);
    /// Empties a slot without saving.
    void removeDeck(int deck, int slot);

    const FriendList& getFriendList() const { return m_friends; }
    /// Requests received, and requests sent.
    const FriendList& getFriendAgreeList() const { return m_friendRequestsReceived; }
    const FriendList& getFriendAgreeWaitList() const { return m_friendRequestsSent; }
    const FriendList& getFriendBlockList() const { return m_blockedPlayers; }
    /// A rank battle counts as lost from its start until it is won: the loss is kept on the device, added to what
    /// the server reports, and reaches the server with the next reported win.
    void movePvpLoseCount();
    /// The battle that was counted as lost has been won.
    void takeBackPvpLose();
    /// A won battle is being reported with these figures, which carry every loss kept on the device. Those losses
    /// are the server's from the first answer whose record shows the figures, be it the report's own or, when that
    /// was lost or given up, a later one, after a restart too.
    void reportPvpWin(int rank, int wins, int losses);
    /// The report has been answered, and what the server took has been merged.
    void forgetPvpReport();
    /// A new season, which the server starts at nothing.
    void clearUnreportedPvpLoses();

private:
    void mergeFriends(const engine::Json& friends);
    void mergeCharas(const engine::Json& charas);

    UserData m_user;
    UserDeckData m_deck;
    CharaMap m_charas;
    std::uint64_t m_charaRevision = 0;
    GoodsMap m_goods;
    PresentMap m_presents;
    StageMap m_stages;
    FriendList m_friends;
    FriendList m_friendRequestsReceived;
    FriendList m_friendRequestsSent;
    FriendList m_blockedPlayers;
};

/// The running game's records: `playerRecords().getCharaMap()`. They live as long as the game manager.
PlayerRecords& playerRecords();
