// One player's records, inside the transaction of a request. It reaches only what that player owns, keeps every
// balance between 0 and kMaxBalance, and refuses the request when something is short, unknown or someone else's.
#pragma once

#include <optional>
#include <set>

#include "master/Records.h"
#include "server/Master.h"

namespace server {

/// The fields that a script may set as it likes; they are saved when it ends.
struct Profile {
    std::string os;
    std::string name;
    std::string comment;
    int rank = 0;
    int rankWins = 0;
    int rankLosses = 0;
    /// The last present received.
    int presentId = -1;
};

struct Chara {
    std::string objectId;
    int masterId = 0;
    int level = 1;
    std::vector<int> cards;
    std::vector<int> abilityLevels;
    std::vector<int> menuLevels;
    std::int64_t createdAt = 0;
};

struct Goods {
    std::string objectId;
    int masterId = 0;
    std::int64_t createdAt = 0;
};

using master::ClearedStage;

/// How one player stands towards another. With no flag set, this player has asked and is waiting.
struct Friendship {
    bool blocked = false;
    bool accepted = false;
    bool received = false;
};

struct Friend {
    std::string objectId;
    Profile profile;
    Friendship friendship;
};

/// A stage battle that "stage_start.js" has paid for and that no result has closed yet.
struct Sortie {
    int stage = 0;
    int energy = 0;
};

/// The two calendars of login bonuses, a row for each day in a row and one for each day counted up, and the rewards
/// of videos.
enum class Bonus { Daily, Cumulative, Video };

struct BonusClaim {
    /// The row of a daily bonus or of a video; the day of a cumulative one.
    int row = 0;
    /// The login time that the claim was made for, or when a video's was granted.
    std::int64_t time = 0;
    /// The day of the player's calendar that it was counted for. Claims recorded before calendars were kept have
    /// none, and are counted by their time.
    std::optional<std::int64_t> day;
};

/// The lists of an answer. One that a script changes is sent by itself.
enum class Section { Charas, Goods, Stages, Friends };

class Account {
public:
    static constexpr int kMaxBalance = 999'999'999;
    static constexpr int kMaxLevel = 255;

    /// Made by Accounts. Energy is brought up to the present.
    Account(engine::Database& database, Master& master, const Row& record);
    Account(const Account&) = delete;
    Account& operator=(const Account&) = delete;

    /// The player id, which other players may see.
    const std::string& objectId() const { return m_objectId; }
    Profile& profile() { return m_profile; }
    const Profile& profile() const { return m_profile; }

    int coins() const { return m_coins; }
    int paidStones() const { return m_paidStones; }
    int freeStones() const { return m_freeStones; }
    void addCoins(int amount);
    void addPaidStones(int amount);
    void addFreeStones(int amount);
    void spendCoins(int amount);
    /// Free stones go first.
    void spendStones(int amount);

    int level() const { return m_level; }
    /// Counted from the start of the current level.
    int experience() const { return m_experience; }
    /// Returns the number of levels gained.
    int addExperience(int amount);
    void setLevel(int level, int experience = 0);

    int energy() const { return m_energy; }
    std::int64_t energyTime() const { return m_energyTime; }
    int maxEnergy() const;
    void setEnergy(int energy);
    /// Up to the maximum; more than that is kept.
    void refillEnergy();
    void spendEnergy(int amount);

    /// Lists are in the order of arrival.
    std::vector<Chara> charas() const;
    Chara chara(const std::string& objectId) const;
    /// At level 1, with the cards of its master row.
    Chara addChara(int masterId);
    void updateChara(const Chara& chara);
    void removeChara(const std::string& objectId);

    std::vector<Goods> goods() const;
    Goods goods(const std::string& objectId) const;
    Goods addGoods(int masterId);
    void removeGoods(const std::string& objectId);
    bool hasEverOwnedGoods(int masterId) const;

    std::vector<ClearedStage> clearedStages() const;
    /// False if it was cleared before.
    bool addClearedStage(int stage, int spot, int enemy);

    /// A player has one sortie under way at most: a new one takes the place of one that was lost.
    void startSortie(const Sortie& sortie);
    /// Closes it; none when nothing has been started since the last result.
    std::optional<Sortie> endSortie();

    /// The latest first; only the last few are kept.
    std::vector<BonusClaim> bonusClaims(Bonus kind) const;
    void addBonusClaim(Bonus kind, const BonusClaim& claim);

    /// With the others' names, comments and ranks as they are now.
    std::vector<Friend> friends() const;
    /// This side only: the other account has a friendship of its own.
    std::optional<Friendship> friendship(const Account& other) const;
    void setFriendship(const Account& other, const Friendship& friendship);
    void removeFriendship(const Account& other);

    /// Puts a list into the answer though it has not changed.
    void send(Section section) { m_sections.insert(section); }
    bool sends(Section section) const { return m_sections.contains(section); }

private:
    friend class Accounts;

    static Profile readProfile(const Row& record);
    void regenerateEnergy();
    void save();

    engine::Database& m_database;
    Master& m_master;
    std::int64_t m_id;
    std::string m_objectId;
    Profile m_profile;
    int m_coins;
    int m_paidStones;
    int m_freeStones;
    int m_level;
    int m_experience;
    int m_energy;
    std::int64_t m_energyTime;
    std::set<Section> m_sections;
};

}  // namespace server
