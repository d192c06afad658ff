// Finds and creates accounts for one request, and saves them when it ends. A login id is its account's password:
// only its hash is stored.
#pragma once

#include "server/Account.h"

namespace server {

class Accounts {
public:
    static void createTables(engine::Database& database);

    Accounts(engine::Database& database, Master& master) : m_database(database), m_master(master) {}

    Account* findByLoginId(const std::string& loginId);
    /// These two refuse the request when there is no such account.
    Account& byLoginId(const std::string& loginId);
    Account& byObjectId(const std::string& objectId);
    /// The accounts whose display name holds the text, exact matches first.
    std::vector<Account*> searchByName(const std::string& text, int limit);

    Account& create(const std::string& loginId);
    /// From now on this id, and no other, opens the account. An account that had the id can no longer be opened.
    void setLoginId(Account& account, const std::string& loginId);

    void save();

private:
    Account& load(const Row& record);

    engine::Database& m_database;
    Master& m_master;
    std::map<std::int64_t, Account> m_loaded;
};

}  // namespace server
