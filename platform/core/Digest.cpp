/*
 * Wraps OpenSSL's SHA-256 and random bytes and writes both as hexadecimal text. A failure in
 * OpenSSL ends the process, so callers have no error to check.
 */
#include "core/Digest.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstdlib>
#include <span>
#include <vector>

namespace engine {

namespace {

std::string toHex(std::span<const unsigned char> bytes) {
    constexpr const char* kDigits = "0123456789abcdef";
    std::string hex;
    // The high half comes first: 0xAF gives "af".
    for (unsigned char byte : bytes) hex += {kDigits[byte >> 4], kDigits[byte & 15]};
    return hex;
}

}  // namespace

std::string sha256Hex(std::string_view bytes) {
    Sha256 digest;
    digest.add(bytes);
    return digest.hex();
}

Sha256::Sha256() : m_context(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
    if (!m_context || EVP_DigestInit_ex(m_context.get(), EVP_sha256(), nullptr) != 1) std::abort();
}

void Sha256::add(std::string_view bytes) {
    if (EVP_DigestUpdate(m_context.get(), bytes.data(), bytes.size()) != 1) std::abort();
}

std::string Sha256::hex() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    // This finishes the context, so `hex` can be called once, with no `add` after it.
    if (EVP_DigestFinal_ex(m_context.get(), digest, &size) != 1) std::abort();
    return toHex({digest, size});
}

std::string randomToken(std::size_t length) {
    // One byte more than half covers an odd length: 5 takes 3 bytes, whose 6 digits are cut to 5.
    std::vector<unsigned char> bytes(length / 2 + 1);
    // These tokens are passwords: a guessable one is worse than none.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) std::abort();
    return toHex(bytes).substr(0, length);
}

}  // namespace engine
