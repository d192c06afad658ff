#include "server/ScriptRunner.h"

#include <sys/stat.h>

#include <fmt/core.h>

#include <cstdio>

#include "core/Digest.h"

namespace server {

namespace {

/// A game has one request in flight, and sends one that went unanswered again before anything else, at its next start
/// too, so only an account's latest few can come again. The room beyond those is for a second copy of the game on the
/// same account, such as the old device after a move, whose requests come in between.
constexpr int kAnswersKeptPerAccount = 32;
/// Writing the database's write-ahead log back into it waits for the disk, which the requests that wait for the lock
/// should not: it is done once no request has come for a moment, and at a busy time only once the write-ahead log has
/// grown this long.
constexpr auto kQuietBeforeCheckpoint = std::chrono::seconds(1);
constexpr int kPagesOfABusyWriteAheadLog = 10'000;

/// Sleeps with the lock let go, and wakes early when a stop is requested. False once it has been.
bool sleepUnlessStopped(std::condition_variable_any& wake, std::unique_lock<std::mutex>& lock,
                        const std::stop_token& stop, std::chrono::steady_clock::duration time) {
    wake.wait_for(lock, stop, time, [] { return false; });
    return !stop.stop_requested();
}

}  // namespace

Reply Reply::refusal(const Refusal& refusal) {
    const int status = static_cast<int>(refusal.status);
    return {status,
            engine::JsonWriter().beginObject().member("status", status).member("message", refusal.message).str()};
}

ScriptRunner::ScriptRunner(std::string masterFile, bool withDebugScripts, StartingAmounts starting)
    : m_masterFile(std::move(masterFile)), m_debugScripts(withDebugScripts), m_starting(starting) {
    std::vector areas{accountScripts(), stageScripts(),   collectionScripts(), gachaScripts(),
                      goodsScripts(),   profileScripts(), trainingScripts(),   versusScripts()};
    if (withDebugScripts) areas.push_back(debugScripts());
    for (const auto& area : areas) {
        for (const Script& script : area) m_scripts.emplace(script.name, script);
    }
}

bool ScriptRunner::open(const std::string& accountFile, std::string& error) {
    // While debugging, the accounts can be read and changed beside the running server.
    const auto mode = m_debugScripts ? engine::Database::Mode::Shared : engine::Database::Mode::Private;
    try {
        if (m_database.open(accountFile, mode)) {
            query(m_database, "PRAGMA wal_autocheckpoint = " + std::to_string(kPagesOfABusyWriteAheadLog));
            Transaction transaction(m_database);
            Accounts::createTables(m_database);
            query(m_database,
                  "CREATE TABLE IF NOT EXISTS answers (request_hash TEXT UNIQUE, caller TEXT, answer TEXT)");
            query(m_database, "CREATE INDEX IF NOT EXISTS answers_by_caller ON answers (caller)");
            transaction.commit();
            m_checkpoints = std::jthread([this](const std::stop_token& stop) { checkpointWhenQuiet(stop); });
            return true;
        }
        error = m_database.error();
    } catch (const std::exception& fault) {
        error = fault.what();
    }
    error = "cannot open the accounts " + accountFile + ": " + error;
    return false;
}

Reply ScriptRunner::run(const std::string& name, const std::string& parameters, const std::string& idempotencyKey) {
    const auto script = m_scripts.find(name);
    if (script == m_scripts.end()) return Reply::refusal({Status::NotFound, "この操作は利用できません。"});
    try {
        return {.json = runOnce(script->second, parameters, idempotencyKey)};
    } catch (const Refusal& refusal) {
        return Reply::refusal(refusal);
    } catch (const std::exception& fault) {
        // Never the parameters: they hold the login id.
        std::fprintf(stderr, "server: %s failed: %s\n", script->second.name, fault.what());
        return Reply::refusal({Status::ServerFault, "サーバーでエラーが発生しました。"});
    }
}

std::string ScriptRunner::runOnce(const Script& script, const std::string& parameters,
                                  const std::string& idempotencyKey) {
    const Params params(parameters);
    const std::string loginId = params.text("userId");
    // The parameters are part of the hash, so a key alone fetches nobody's answer.
    const std::string requestHash = engine::sha256Hex(idempotencyKey + '\n' + script.name + '\n' + parameters);

    const std::shared_ptr<Master> master = currentMaster();
    std::optional<std::string> answer;
    {
        const std::lock_guard lock(m_mutex);
        Transaction transaction(m_database);
        answer = storedAnswer(requestHash);
        if (!answer) {
            answer = execute(script, params, loginId, *master);
            if (!idempotencyKey.empty()) storeAnswer(requestHash, loginId, *answer);
        }
        transaction.commit();
        m_lastCommit = std::chrono::steady_clock::now();
    }
    return withLoginId(*answer, loginId);
}

std::string ScriptRunner::execute(const Script& script, const Params& params, const std::string& loginId,
                                  Master& master) {
    Accounts accounts(m_database, master);
    engine::JsonWriter answer;
    const Call call{params, master, accounts, answer.beginObject(), loginId, m_debugScripts, m_starting};
    script.run(call);
    // This also refuses an unknown caller for a script that never asked for the account.
    writeSections(answer, call.account());
    accounts.save();
    return answer.str();
}

void ScriptRunner::checkpointWhenQuiet(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    while (sleepUnlessStopped(m_stopWakes, lock, stop, kQuietBeforeCheckpoint)) {
        if (!m_lastCommit || std::chrono::steady_clock::now() - *m_lastCommit < kQuietBeforeCheckpoint) continue;
        m_database.run("PRAGMA wal_checkpoint(PASSIVE)");
        m_lastCommit.reset();
    }
}

std::optional<std::string> ScriptRunner::storedAnswer(const std::string& requestHash) {
    const auto rows = query(m_database, "SELECT answer FROM answers WHERE request_hash = ?", {requestHash});
    return rows.empty() ? std::nullopt : std::optional(rows[0].text("answer"));
}

std::shared_ptr<Master> ScriptRunner::currentMaster() {
    const std::lock_guard lock(m_masterMutex);
    // A bake may write the file in place, which the database's version tells, or put a new file in its place.
    struct stat file {};
    const std::string identity = ::stat(m_masterFile.c_str(), &file) != 0
                                     ? ""
                                     : fmt::format("{}:{}:{}:{}.{}", file.st_dev, file.st_ino, file.st_size,
                                                   file.st_mtim.tv_sec, file.st_mtim.tv_nsec);
    if (identity != m_masterIdentity) {
        m_masterIdentity = identity;
        m_masterWatch.close();
        if (!identity.empty()) m_masterWatch.open(m_masterFile, engine::Database::Mode::ReadOnly);
        m_master.reset();
    }
    const auto version = m_masterWatch.isOpen() ? m_masterWatch.run("PRAGMA data_version") : std::nullopt;
    const std::string dataVersion = version && !version->rows.empty() ? version->rows[0][0] : "";
    // Without a version to go by, each request reads the file afresh.
    if (!m_master || dataVersion.empty() || dataVersion != m_masterDataVersion) {
        m_master = std::make_shared<Master>(m_masterFile);
        m_masterDataVersion = dataVersion;
    }
    return m_master;
}

void ScriptRunner::storeAnswer(const std::string& requestHash, const std::string& loginId, const std::string& answer) {
    const std::string caller = engine::sha256Hex(loginId);
    query(m_database, "INSERT INTO answers VALUES (?, ?, ?)", {requestHash, caller, answer});
    query(m_database,
          "DELETE FROM answers WHERE rowid IN"
          " (SELECT rowid FROM answers WHERE caller = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
          {caller, kAnswersKeptPerAccount});
}

}  // namespace server
