// Reading the master database: every table as rows by their "id". Game and server both read it here, so that they
// agree on every row, cell and date.
#pragma once

#include <optional>
#include <string>

#include "core/Database.h"
#include "master/Row.h"

namespace master {

using Tables = NameMap<Table>;

/// Of two rows with one id the first stays. Empty when there is no such table; nothing when a statement fails.
std::optional<Table> readTable(engine::Database& database, const std::string& name);

/// Every table of the database at `path`. Nothing when it cannot be read whole, or holds no table: an empty file
/// opens as a database without tables.
std::optional<Tables> readTables(const std::string& path);

}  // namespace master
