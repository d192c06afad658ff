// Checksums and unguessable ids.
#pragma once

#include <string>
#include <string_view>

namespace engine {

/// 64 lower-case hexadecimal digits.
std::string sha256Hex(std::string_view bytes);

/// `length` hexadecimal digits from the system's secure generator; setSeedSource has no effect on them.
std::string randomToken(std::size_t length = 32);

}  // namespace engine
