// The master tables: CSV files in, one SQLite database out.
#pragma once

#include "tools/bake/Job.h"

namespace bake {

struct Table {
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
};

// RFC 4180 with a header row. Blank lines are skipped, and \n in a cell is a line break.
// Throws an Error that names `source` and the line.
Table parseCsv(std::string_view text, const std::string& source);

// Makes "master.db" from the "master" folder of `contentFolder`: a table a file, every column text.
Job masterJob(const std::string& contentFolder);

}  // namespace bake
