// The real server inside a scripted run, with the means to look into it and to make it serve trouble.
#pragma once

#include <memory>
#include <string>

#include "core/Json.h"
#include "server/Server.h"

namespace playtest {

class TestServer {
public:
    /// Starts on a free loopback port, with the debug scripts, and keeps its files in `folder`.
    explicit TestServer(std::string folder);

    std::string url() const;

    void down();
    void up();

    /// Runs SQL on the accounts database. The result is an array of rows, each an object.
    engine::Json query(const std::string& sql);

    /// Reads the master database that is served.
    engine::Json queryMaster(const std::string& sql);
    /// Serves a master database changed by `sql`, under a new asset version.
    void changeMaster(const std::string& sql);
    /// Serves wrong bytes for that download, until `restoreDownloads`.
    void damageDownload(const std::string& name);
    /// Undoes `changeMaster` and `damageDownload`.
    void restoreDownloads();

private:
    /// The downloads that are served, copied first so that the installed ones stay as they are.
    std::string ownDownloads();
    void serveFrom(const std::string& assetsDir);

    std::string m_folder;
    server::Options m_options;
    std::unique_ptr<server::Server> m_server;
};

}  // namespace playtest
