/*
 * Checks the rules that accounts keep by calling Accounts and Account directly on a private
 * database, without a request in between. A broken rule shows as a thrown Refusal, and what the
 * account holds is read back afterwards. Balances, experience, ownership of objects, friendships
 * and login ids are covered.
 */
#include "server/Accounts.h"
#include "server/Refusal.h"
#include "tests/support/ServerFixture.h"

namespace {

using server::Account;
using server::Refusal;

class AccountRules : public test::ServerFixture {
protected:
    // m_accounts was built with the database still closed, so it has to be opened and given its
    // tables before a test creates the first account.
    void SetUp() override {
        ASSERT_TRUE(m_database.open(m_folder / "own.db", engine::Database::Mode::Private));
        server::Accounts::createTables(m_database);
    }

    engine::Database m_database;
    server::Master m_master{m_options.assetsDir + "/download/master.db"};
    server::Accounts m_accounts{m_database, m_master};
};

TEST_F(AccountRules, FreeStonesGoFirstAndNothingFallsBelowZero) {
    Account& account = m_accounts.create("first-player");
    account.addFreeStones(30);
    account.addPaidStones(20);
    // 30 free stones go first and 5 paid ones make up the rest, which leaves 0 and 15.
    account.spendStones(35);
    EXPECT_EQ(account.freeStones(), 0);
    EXPECT_EQ(account.paidStones(), 15);
    EXPECT_THROW(account.spendStones(16), Refusal);
    // A negative price would add stones, so it is refused like one that is too high.
    EXPECT_THROW(account.spendStones(-1), Refusal);
    EXPECT_THROW(account.spendCoins(1), Refusal);
    EXPECT_THROW(account.spendEnergy(account.energy() + 1), Refusal);
}

TEST_F(AccountRules, ExperienceCarriesOverLevelsUpToTheLast) {
    Account& account = m_accounts.create("first-player");
    // Returns the levels gained, not the level reached: 250 points pay for two levels and leave
    // 50, and 50 more complete the third.
    EXPECT_EQ(account.addExperience(250), 2);
    EXPECT_EQ(account.experience(), 50);
    EXPECT_EQ(account.addExperience(50), 1);
    // Close to the largest int, so the sum must not overflow on the way to the last level.
    account.addExperience(2'000'000'000);
    EXPECT_EQ(account.level(), 255);
}

TEST_F(AccountRules, AnotherPlayersObjectsAreOutOfReach) {
    Account& owner = m_accounts.create("first-player");
    Account& thief = m_accounts.create("second-player");
    const server::Chara chara = owner.addChara(7);
    const server::Goods goods = owner.addGoods(1);
    EXPECT_THROW(thief.updateChara(chara), Refusal);
    EXPECT_THROW(thief.removeChara(chara.objectId), Refusal);
    EXPECT_THROW(thief.removeGoods(goods.objectId), Refusal);

    owner.removeChara(chara.objectId);
    EXPECT_THROW(owner.removeChara(chara.objectId), Refusal);
    // Ids keep rising after a removal, so an old id never comes to mean a new object.
    EXPECT_GT(owner.addChara(7).objectId, chara.objectId);
    EXPECT_TRUE(owner.addClearedStage(1, 2, 3));
    // A stage that is already recorded reports false and is not added twice.
    EXPECT_FALSE(owner.addClearedStage(1, 2, 3));
    EXPECT_TRUE(thief.clearedStages().empty());
}

TEST_F(AccountRules, AFriendshipHasTwoSidesAndShowsTheCurrentName) {
    Account& asker = m_accounts.create("first-player");
    Account& asked = m_accounts.create("second-player");
    // Sets only the side of the asked player; the asker's own side stays empty, as the check
    // further down shows.
    asked.setFriendship(asker, {.received = true});
    // Changed after the friendship was made, so a name copied at that time would be out of date.
    asker.profile().name = "100%ハル";
    m_accounts.save();

    ASSERT_EQ(asked.friends().size(), 1u);
    EXPECT_EQ(asked.friends()[0].objectId, asker.objectId());
    EXPECT_EQ(asked.friends()[0].profile.name, "100%ハル");
    EXPECT_TRUE(asked.friendship(asker)->received);
    EXPECT_FALSE(asker.friendship(asked));
    // The percent sign is searched for as a plain character. As a wildcard it would match more
    // than this name.
    EXPECT_EQ(m_accounts.searchByName("%", 10), std::vector{&asker});

    // An id in use passes from its holder to the new account, and the asker's former id then finds
    // nobody.
    m_accounts.setLoginId(asker, "second-player");
    EXPECT_EQ(m_accounts.findByLoginId("second-player"), &asker);
    EXPECT_EQ(m_accounts.findByLoginId("first-player"), nullptr);
}

}  // namespace
