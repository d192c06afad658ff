/*
 * Writes a SHA-256 digest or fresh random bytes as hexadecimal text, both through toHex.
 */
#include "engine/core/Digest.h"

#include <openssl/rand.h>
#include <openssl/sha.h>

#include <cstdlib>
#include <span>
#include <vector>

namespace engine {

namespace {

std::string toHex(std::span<const unsigned char> bytes) {
    constexpr const char* kDigits = "0123456789abcdef";
    std::string hex;
    // The high half comes first, so 0x1F becomes "1f".
    for (unsigned char byte : bytes) hex += {kDigits[byte >> 4], kDigits[byte & 15]};
    return hex;
}

}  // namespace

std::string sha256Hex(std::string_view bytes) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
    return toHex(digest);
}

std::string randomToken(std::size_t length) {
    // A byte gives two digits, and the extra one covers odd lengths: 5 takes 3 bytes, whose six
    // digits are cut to five.
    std::vector<unsigned char> bytes(length / 2 + 1);
    // These tokens are passwords: a guessable one is worse than none.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) std::abort();
    return toHex(bytes).substr(0, length);
}

}  // namespace engine
