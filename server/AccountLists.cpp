// What an account has many of: characters, goods, cleared stages and friends.
#include "core/Clock.h"
#include "master/Cells.h"
#include "server/Account.h"
#include "server/Refusal.h"

namespace server {

namespace {

// Columns are found by name, so the query must return the whole row, through SELECT * or RETURNING
// *. The three lists lie in text columns, which updateChara writes with master::joinIntegers.
Chara readChara(const Row& row) {
    return {.objectId = row.text("object_id"),
            .masterId = row.integer("master_id"),
            .level = row.integer("level"),
            .cards = row.integers("cards"),
            .abilityLevels = row.integers("ability_levels"),
            .menuLevels = row.integers("menu_levels"),
            .createdAt = row.integer64("created_at")};
}

Goods readGoods(const Row& row) {
    return {row.text("object_id"), row.integer("master_id"), row.integer64("created_at")};
}

ClearedStage readStage(const Row& row) {
    return {row.text("object_id"), row.integer("stage"), row.integer("spot"), row.integer("enemy")};
}

Friendship readFriendship(const Row& row) {
    return {row.integer("blocked") != 0, row.integer("accepted") != 0, row.integer("received") != 0};
}

template <typename Reader>
auto readAll(const std::vector<Row>& rows, Reader read) {
    // The decltype only names the reader's result type and rows[0] is not evaluated, so an empty
    // result gives an empty list.
    std::vector<decltype(read(rows[0]))> records;
    for (const Row& row : rows) records.push_back(read(row));
    return records;
}

}  // namespace

std::vector<Chara> Account::charas() const {
    return readAll(query(m_database, "SELECT * FROM charas WHERE owner = ? ORDER BY id", {m_id}), readChara);
}

Chara Account::chara(const std::string& objectId) const {
    // Matching the owner as well means that another account's chara is refused just like one that
    // does not exist.
    const auto rows = query(m_database, "SELECT * FROM charas WHERE owner = ? AND object_id = ?", {m_id, objectId});
    if (rows.empty()) refuse("そのキャラは所持していません。", Status::NotFound);
    return readChara(rows[0]);
}

Chara Account::addChara(int masterId) {
    // The master row's "behavior" numbers become the first cards. The level and the other two
    // lists are left to the table's defaults, 1 and empty text.
    const std::string cards = master::joinIntegers(m_master.row("chara", masterId).integers("behavior"));
    send(Section::Charas);
    // RETURNING * brings back what the database filled in, such as the object id made from the
    // row's id: row 7 becomes c000000007.
    return readChara(query(m_database,
                           "INSERT INTO charas (owner, master_id, cards, created_at) VALUES (?, ?, ?, ?) RETURNING *",
                           {m_id, masterId, cards, engine::now()})[0]);
}

void Account::updateChara(const Chara& changed) {
    // Called only for its refusal: without it, an UPDATE for a chara that this account lacks would
    // match no row and pass unnoticed.
    chara(changed.objectId);
    m_master.row("chara", changed.masterId);
    // All the columns a Chara carries are written, not just those that differ, so the caller must
    // pass a complete record, best got from chara() and then altered.
    query(m_database,
          "UPDATE charas SET master_id = ?, level = ?, cards = ?, ability_levels = ?, menu_levels = ?, created_at = ?"
          " WHERE owner = ? AND object_id = ?",
          {changed.masterId, changed.level, master::joinIntegers(changed.cards),
           master::joinIntegers(changed.abilityLevels), master::joinIntegers(changed.menuLevels), changed.createdAt,
           m_id, changed.objectId});
    send(Section::Charas);
}

void Account::removeChara(const std::string& objectId) {
    // The inner chara() call runs before the DELETE, as its argument, and refuses an id that the
    // account does not hold.
    query(m_database, "DELETE FROM charas WHERE owner = ? AND object_id = ?", {m_id, chara(objectId).objectId});
    send(Section::Charas);
}

std::vector<Goods> Account::goods() const {
    return readAll(query(m_database, "SELECT * FROM goods WHERE owner = ? ORDER BY id", {m_id}), readGoods);
}

Goods Account::goods(const std::string& objectId) const {
    const auto rows = query(m_database, "SELECT * FROM goods WHERE owner = ? AND object_id = ?", {m_id, objectId});
    if (rows.empty()) refuse("そのグッズは所持していません。", Status::NotFound);
    return readGoods(rows[0]);
}

Goods Account::addGoods(int masterId) {
    m_master.row("goods", masterId);
    // The history has one row for each owner and master id; a second copy of the same goods hits
    // the UNIQUE rule and is ignored here, while the goods table still gets its own row.
    query(m_database, "INSERT OR IGNORE INTO goods_history VALUES (?, ?)", {m_id, masterId});
    send(Section::Goods);
    return readGoods(query(m_database, "INSERT INTO goods (owner, master_id, created_at) VALUES (?, ?, ?) RETURNING *",
                           {m_id, masterId, engine::now()})[0]);
}

// Asks the history, which removeGoods leaves alone, so the answer stays true after the last copy
// is gone.
bool Account::hasEverOwnedGoods(int masterId) const {
    return !query(m_database, "SELECT 1 FROM goods_history WHERE owner = ? AND master_id = ?", {m_id, masterId})
                .empty();
}

void Account::removeGoods(const std::string& objectId) {
    query(m_database, "DELETE FROM goods WHERE owner = ? AND object_id = ?", {m_id, goods(objectId).objectId});
    send(Section::Goods);
}

std::vector<ClearedStage> Account::clearedStages() const {
    return readAll(query(m_database, "SELECT * FROM stages WHERE owner = ? ORDER BY id", {m_id}), readStage);
}

bool Account::addClearedStage(int stage, int spot, int enemy) {
    send(Section::Stages);
    // RETURNING yields a row only if one was inserted. Adding stage 3, spot 1, enemy 2 twice gives
    // true, then false.
    const auto added =
        query(m_database, "INSERT OR IGNORE INTO stages (owner, stage, spot, enemy) VALUES (?, ?, ?, ?) RETURNING id",
              {m_id, stage, spot, enemy});
    return !added.empty();
}

void Account::startSortie(const Sortie& sortie) {
    // The owner is the table's primary key, so a new sortie replaces one that was never ended.
    query(m_database, "REPLACE INTO sorties VALUES (?, ?, ?)", {m_id, sortie.stage, sortie.energy});
}

std::optional<Sortie> Account::endSortie() {
    // Reading and deleting are one statement, so a sortie can be ended once; a further call finds
    // nothing until startSortie runs again.
    const auto rows = query(m_database, "DELETE FROM sorties WHERE owner = ? RETURNING *", {m_id});
    return rows.empty() ? std::nullopt : std::optional(Sortie{rows[0].integer("stage"), rows[0].integer("energy")});
}

std::vector<BonusClaim> Account::bonusClaims(Bonus kind) const {
    return readAll(query(m_database, "SELECT * FROM bonus_claims WHERE owner = ? AND kind = ? ORDER BY rowid DESC",
                         {m_id, static_cast<int>(kind)}),
                   [](const Row& row) {
                       // Rows older than the day column hold NULL there, so the text is looked at
                       // before the number is read.
                       return BonusClaim{row.integer("row"), row.integer64("time"),
                                         row.text("day").empty() ? std::nullopt : std::optional(row.integer64("day"))};
                   });
}

void Account::addBonusClaim(Bonus kind, const BonusClaim& claim) {
    constexpr int kClaimsKept = 2;
    query(m_database, "INSERT INTO bonus_claims (owner, kind, row, time, day) VALUES (?, ?, ?, ?, ?)",
          {m_id, static_cast<int>(kind), claim.row, claim.time, claim.day.value_or(0)});
    // Runs after the insert, so the new claim is among those kept. OFFSET needs a LIMIT, and -1
    // means no limit: with rowids 5, 8 and 9, the order is 9, 8, 5, the first two are skipped and
    // 5 is deleted.
    query(m_database,
          "DELETE FROM bonus_claims WHERE rowid IN (SELECT rowid FROM bonus_claims WHERE owner = ? AND kind = ?"
          " ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
          {m_id, static_cast<int>(kind), kClaimsKept});
}

std::vector<Friend> Account::friends() const {
    // The join puts the friend's account columns beside the friendship's, so one row serves both
    // readProfile and readFriendship. REPLACE in setFriendship gives the row a new rowid, which
    // moves a changed friend to the end of this list.
    const auto rows = query(
        m_database, "SELECT * FROM friends JOIN accounts ON accounts.id = other WHERE owner = ? ORDER BY friends.rowid",
        {m_id});
    return readAll(rows, [](const Row& row) {
        return Friend{row.text("object_id"), readProfile(row), readFriendship(row)};
    });
}

std::optional<Friendship> Account::friendship(const Account& other) const {
    // Only this account's side is read; what the other account holds about this one is a separate
    // row with owner and other swapped.
    const auto rows = query(m_database, "SELECT * FROM friends WHERE owner = ? AND other = ?", {m_id, other.m_id});
    return rows.empty() ? std::nullopt : std::optional(readFriendship(rows[0]));
}

void Account::setFriendship(const Account& other, const Friendship& friendship) {
    if (other.m_id == m_id) refuse("自分自身は選べません。");
    // Writes this side alone. The UNIQUE pair of owner and other makes REPLACE overwrite the
    // earlier row, so all three flags must be given, not just the changed one.
    query(m_database, "REPLACE INTO friends (owner, other, blocked, accepted, received) VALUES (?, ?, ?, ?, ?)",
          {m_id, other.m_id, int{friendship.blocked}, int{friendship.accepted}, int{friendship.received}});
    send(Section::Friends);
}

void Account::removeFriendship(const Account& other) {
    query(m_database, "DELETE FROM friends WHERE owner = ? AND other = ?", {m_id, other.m_id});
    send(Section::Friends);
}

}  // namespace server
