/*
 * Works on a copy of one player's row: the constructor loads it and brings energy up to the
 * present, the other methods change only the fields in memory, and save writes them back in one
 * statement. A change made after the last save therefore never reaches the database. Amounts added
 * or spent pass through deposit and withdraw, which refuse negative ones.
 */
#include "server/Account.h"

#include <algorithm>

#include "core/Clock.h"
#include "master/Energy.h"
#include "server/Refusal.h"

namespace server {

namespace {

void checkAmount(int amount) {
    if (amount < 0) refuse("数量が正しくありません。", Status::BadRequest);
}

void deposit(int& balance, int amount) {
    checkAmount(amount);
    // Taking the remaining room first avoids overflow. With 999,999,990 held, adding 50 adds 9 and
    // drops the rest.
    balance += std::min(amount, Account::kMaxBalance - balance);
}

void withdraw(int& balance, int amount, const char* whenShort) {
    checkAmount(amount);
    if (amount > balance) refuse(whenShort);
    balance -= amount;
}

}  // namespace

Account::Account(engine::Database& database, Master& master, const Row& record)
    : m_database(database),
      m_master(master),
      m_id(record.integer64("id")),
      m_objectId(record.text("object_id")),
      m_profile(readProfile(record)),
      m_coins(record.integer("coins")),
      m_paidStones(record.integer("paid_stones")),
      m_freeStones(record.integer("free_stones")),
      m_level(record.integer("level")),
      m_experience(record.integer("experience")),
      m_energy(record.integer("energy")),
      m_energyTime(record.integer64("energy_time")) {
    // Needs the level and energy loaded above, since the maximum depends on the level.
    regenerateEnergy();
}

Profile Account::readProfile(const Row& record) {
    return {.os = record.text("os"),
            .name = record.text("name"),
            .comment = record.text("comment"),
            .rank = record.integer("rank"),
            .rankWins = record.integer("rank_wins"),
            .rankLosses = record.integer("rank_losses"),
            .presentId = record.integer("present_id")};
}

void Account::save() {
    // The values must follow the order of the placeholders, with the id last.
    query(m_database,
          "UPDATE accounts SET os = ?, name = ?, comment = ?, rank = ?, rank_wins = ?, rank_losses = ?,"
          " present_id = ?, coins = ?, paid_stones = ?, free_stones = ?, level = ?, experience = ?, energy = ?,"
          " energy_time = ? WHERE id = ?",
          {m_profile.os, m_profile.name, m_profile.comment, m_profile.rank, m_profile.rankWins, m_profile.rankLosses,
           m_profile.presentId, m_coins, m_paidStones, m_freeStones, m_level, m_experience, m_energy, m_energyTime,
           m_id});
}

void Account::addCoins(int amount) {
    deposit(m_coins, amount);
}
void Account::addPaidStones(int amount) {
    deposit(m_paidStones, amount);
}
void Account::addFreeStones(int amount) {
    deposit(m_freeStones, amount);
}
void Account::spendCoins(int amount) {
    withdraw(m_coins, amount, "コインが足りません。");
}

void Account::spendStones(int amount) {
    // Without this check, -5 would pass as -5 free and 0 paid, and add five free stones.
    checkAmount(amount);
    const int free = std::min(amount, m_freeStones);
    // With 30 free stones, a price of 50 takes 20 paid ones. This comes before the free stones are
    // touched, so a refusal leaves both balances unchanged.
    withdraw(m_paidStones, amount - free, "萌石が足りません。");
    m_freeStones -= free;
}

int Account::addExperience(int amount) {
    const int before = m_level;
    deposit(m_experience, amount);
    for (; m_level < kMaxLevel; ++m_level) {
        // Rows count from 0, so this is the next level's row. From level 1 with 120 experience and
        // needs of 50 and 60, the player reaches level 3 with 10 left.
        const int needed = m_master.row("user", m_level).integer("exp");
        if (m_experience < needed) break;
        m_experience -= needed;
    }
    return m_level - before;
}

void Account::setLevel(int level, int experience) {
    m_level = std::clamp(level, 1, kMaxLevel);
    // Experience beyond the level's need stays here until addExperience turns it into levels.
    m_experience = std::clamp(experience, 0, kMaxBalance);
}

int Account::maxEnergy() const {
    return m_master.row("user", m_level - 1).integer("energy_max");
}

void Account::setEnergy(int energy) {
    m_energy = std::clamp(energy, 0, kMaxBalance);
    // Regeneration counts from this moment again, whereas spendEnergy leaves the time alone.
    m_energyTime = engine::now();
}

void Account::refillEnergy() {
    setEnergy(std::max(m_energy, maxEnergy()));
}

void Account::spendEnergy(int amount) {
    withdraw(m_energy, amount, "行動力が足りません。");
}

void Account::regenerateEnergy() {
    const master::Energy now = master::regainEnergy({m_energy, m_energyTime}, maxEnergy(), engine::now());
    m_energy = now.count;
    m_energyTime = now.since;
}

}  // namespace server
