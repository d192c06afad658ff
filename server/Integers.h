// Whole numbers in requests and on the command line, read strictly. Lists of them are read as the master data reads
// its cells (master/Cells.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace server {

/// Empty unless the whole text is one decimal integer.
std::optional<std::int64_t> parseInteger(std::string_view text);

}  // namespace server
