// Checksums and unguessable ids.
#pragma once

#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace engine {

/// 64 lower-case hexadecimal digits.
std::string sha256Hex(std::string_view bytes);

/// The same for bytes that arrive in parts.
class Sha256 {
public:
    Sha256();
    void add(std::string_view bytes);
    std::string hex();

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> m_context;
};

/// `length` hexadecimal digits from the system's secure generator; setSeedSource has no effect on them.
std::string randomToken(std::size_t length = 32);

}  // namespace engine
