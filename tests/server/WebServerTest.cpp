#include <gmock/gmock.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include "engine/files/Disk.h"
#include "engine/net/HttpConnection.h"
#include "tests/support/ServerFixture.h"

namespace {

using testing::HasSubstr;
using WebServer = test::ServerFixture;

template <typename T, typename Free>
auto owned(T* object, Free free) {
    return std::unique_ptr<T, Free>(object, free);
}

/// One PEM file that holds a self-signed certificate for the host, and its key.
void writeCertificate(const std::string& path, const char* host) {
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
    PEM_write_bio_PrivateKey(file.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
}

TEST_F(WebServer, ServesDownloadsAndPagesAndNothingElse) {
    engine::writeFile(m_options.assetsDir + "/site/news.html", "<h1>お知らせ</h1>");
    engine::writeFile(m_options.assetsDir + "/download/a b/絵+1.png", "picture");
    engine::writeFile(m_options.assetsDir + "/download/empty", "");
    engine::writeFile(m_options.assetsDir + "/secret.html", "secret");

    EXPECT_EQ(get("/news?from=home").body, "<h1>お知らせ</h1>");
    EXPECT_EQ(get(engine::encodeUrlPath("/assets/a b/絵+1.png")).body, "picture");
    EXPECT_EQ(get("/assets/empty").status, 200);
    for (const std::string& path : std::vector<std::string>{
             "/", "/missing", "/../secret", "/assets/../secret.html", "/assets/%2e%2e%2fsecret.html", "/assets/a%20b",
             "/assets/../../data/accounts.db", "/news.html%00", "/scripts/login.js", "/" + std::string(8000, 'a')}) {
        EXPECT_EQ(get(path).status, 404) << path;
    }
}

TEST_F(WebServer, SaysWhyItCannotStart) {
    const std::string other = m_folder / "other";
    const std::pair<server::Options, const char*> cases[] = {
        {{.dataDir = m_options.dataDir}, "in use by another process"},
        {{.dataDir = other, .port = m_server.port()}, "cannot listen on 127.0.0.1"},
        {{.dataDir = other, .certFile = "none.pem", .keyFile = "none.pem"}, "none.pem"},
    };
    for (const auto& [options, reason] : cases) {
        server::Server second(options);
        std::string error;
        EXPECT_FALSE(second.start(&error));
        EXPECT_THAT(error, HasSubstr(reason));
    }
}

TEST_F(WebServer, HttpsNeedsATrustedCertificateForTheRightHost) {
    engine::writeFile(m_options.assetsDir + "/site/news.html", "news");
    const std::string pem = m_folder / "server.pem";
    const auto fetch = [&](const char* certifiedHost, bool trusted) {
        writeCertificate(pem, certifiedHost);
        engine::setTrustedCertificates(trusted ? pem : "");
        server::Server secure(
            {.dataDir = m_folder / "other", .assetsDir = m_options.assetsDir, .certFile = pem, .keyFile = pem});
        EXPECT_TRUE(secure.start());
        return engine::HttpConnection().perform({.url = secure.url() + "/news", .timeoutSeconds = 120});
    };
    EXPECT_EQ(fetch("127.0.0.1", true).body, "news");
    EXPECT_THAT(fetch("elsewhere.example", true).error, HasSubstr("not trusted"));
    EXPECT_THAT(fetch("127.0.0.1", false).error, HasSubstr("not trusted"));
}

}  // namespace
