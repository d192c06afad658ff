// soul-capsule-server: the server alone, until it is interrupted.
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "server/Integers.h"
#include "server/Server.h"

namespace {

// XDG_DATA_HOME wins unless it is unset or empty. Without HOME either, the path starts at the
// current folder.
std::string defaultDataDir() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome) return std::string(dataHome) + "/soul-capsule/server";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/soul-capsule/server";
}

// Splits at the last colon, since an IPv6 host has colons of its own. A missing colon, an empty
// host or a port outside 0 to 65535 is refused, and the options stay as they were.
bool readAddress(const std::string& address, server::Options& options) {
    const std::size_t colon = address.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    const auto port = server::parseInteger(address.substr(colon + 1));
    if (!port || *port < 0 || *port > 65535) return false;
    // In "[::1]:8080" the last colon is at 5, so the three characters from 1 on give "::1".
    options.host = address.starts_with('[') ? address.substr(1, colon - 2) : address.substr(0, colon);
    options.port = static_cast<int>(*port);
    return true;
}

int fail(const std::string& message) {
    std::fprintf(stderr, "soul-capsule-server: %s\n", message.c_str());
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    server::Options options{.dataDir = defaultDataDir()};
    std::string address = "127.0.0.1:8080";

    CLI::App flags("The Soul Capsule server: accounts, downloads and web pages.");
    flags.add_option("--data", options.dataDir, "Folder of the accounts")->type_name("DIR")->capture_default_str();
    flags.add_option("--listen", address, "Address to listen on; port 0 takes a free one")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    auto* cert = flags.add_option("--cert", options.certFile, "PEM certificate, for HTTPS")->check(CLI::ExistingFile);
    auto* key = flags.add_option("--key", options.keyFile, "PEM key of the certificate")->check(CLI::ExistingFile);
    // Either file without the other ends the program at parsing, before a server exists.
    cert->needs(key);
    key->needs(cert);
    flags.add_flag("--debug-scripts", options.debugScripts, "Offer the scripts that hand out anything for free");
    CLI11_PARSE(flags, argc, argv);
    if (!readAddress(address, options)) return fail("--listen takes HOST:PORT, not \"" + address + "\"");

    // Blocked before any thread starts, so that only sigwait sees them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    server::Server server(options);
    if (std::string error; !server.start(&error)) return fail(error);
    std::printf("Listening on %s\n", server.url().c_str());
    // Output to a pipe or file is buffered, so without this a reader would not learn the picked
    // port while the server runs.
    std::fflush(stdout);

    int signal = 0;
    // The main thread rests here while the server's own threads work. Returning then destroys the
    // server, which stops it.
    sigwait(&endings, &signal);
    return EXIT_SUCCESS;
}
