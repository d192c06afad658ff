// Runs the scripts against the account database: one at a time, each in one transaction, and a request that comes
// again with the same idempotency key only once. All of them read one master, which is read again once its file
// changes, so that a new bake counts from the next request on.
#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "core/Database.h"
#include "server/scripts/Script.h"

namespace server {

struct Reply {
    int httpStatus = 200;
    std::string json;

    static Reply refusal(const Refusal& refusal);
};

class ScriptRunner {
public:
    ScriptRunner(std::string masterFile, bool withDebugScripts, StartingAmounts starting);

    bool open(const std::string& accountFile, std::string& error);

    /// Any thread may call it. The key may be empty.
    Reply run(const std::string& name, const std::string& parameters, const std::string& idempotencyKey);

private:
    std::string runOnce(const Script& script, const std::string& parameters, const std::string& idempotencyKey);
    std::string execute(const Script& script, const Params& params, const std::string& loginId, Master& master);
    std::optional<std::string> storedAnswer(const std::string& requestHash);
    void checkpointWhenQuiet(const std::stop_token& stop);
    void storeAnswer(const std::string& requestHash, const std::string& loginId, const std::string& answer);
    std::shared_ptr<Master> currentMaster();

    const std::string m_masterFile;
    const bool m_debugScripts;
    const StartingAmounts m_starting;
    std::map<std::string, Script> m_scripts;
    /// Held for a script's transaction, in which alone the master is read: it reads its tables when first asked.
    std::mutex m_mutex;
    engine::Database m_database;
    /// Since the write-ahead log was last written back.
    std::optional<std::chrono::steady_clock::time_point> m_lastCommit;
    /// Nothing notifies it: it wakes the checkpoints' sleep when a stop is requested.
    std::condition_variable_any m_stopWakes;

    std::mutex m_masterMutex;
    std::shared_ptr<Master> m_master;
    /// Tells when the master file has been written or replaced since m_master was made.
    engine::Database m_masterWatch;
    std::string m_masterIdentity;
    std::string m_masterDataVersion;
    /// Last, so that it stops before the database closes.
    std::jthread m_checkpoints;
};

}  // namespace server
