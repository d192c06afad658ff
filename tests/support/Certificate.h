// A self-signed certificate, for a server that speaks HTTPS on loopback.
#pragma once

#include <openssl/pem.h>
#include <openssl/x509.h>

#include <memory>
#include <string>

namespace test {

/// A PEM file that holds a self-signed certificate for the host, and its key too unless it has a file of its own.
inline void writeCertificate(const std::string& path, const char* host, const std::string& keyPath = {}) {
    const auto owned = [](auto* object, auto free) {
        return std::unique_ptr<std::remove_pointer_t<decltype(object)>, decltype(free)>(object, free);
    };
    const auto key = owned(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const auto certificate = owned(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(host), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    const auto file = owned(BIO_new_file(path.c_str(), "w"), BIO_free);
    PEM_write_bio_X509(file.get(), certificate.get());
    const auto keyFile = owned(keyPath.empty() ? nullptr : BIO_new_file(keyPath.c_str(), "w"), BIO_free);
    PEM_write_bio_PrivateKey(keyFile ? keyFile.get() : file.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
}

}  // namespace test
