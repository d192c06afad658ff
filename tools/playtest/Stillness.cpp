#include "tools/playtest/Stillness.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

#include "tools/playtest/Failure.h"

namespace playtest::stillness {
namespace {

constexpr const char* kVariable = "PLAYTEST_STILLNESS";
/// A thread of a running process is seen at least this often.
constexpr std::int64_t kBeatMilliseconds = 50;
/// A process that has not been seen for longer than this stands still, and the time beyond it does not count.
constexpr std::int64_t kStillMilliseconds = 1000;
/// A partner that stays still longer than this has failed, and its silence counts again.
constexpr std::int64_t kLongestStandstillMilliseconds = 60'000;
constexpr std::int64_t kReportedGapMilliseconds = 5000;

/// In the steady clock's milliseconds, the same in every process. Guarded by `busy`, which works across processes.
struct Ledger {
    std::atomic_flag busy;
    /// When each process was last seen; 0 for none.
    std::int64_t seen[2];
    /// The standstills, which the network's clock leaves out, up to the moment that they have been counted to.
    std::int64_t left;
    std::int64_t countedTo;
};

Ledger s_own{};
std::atomic<Ledger*> s_ledger = &s_own;
/// This process's place in the ledger; the process started by the other takes the second.
int s_place = 0;
std::int64_t s_lastReading = 0;
std::int64_t s_lastTick = 0;
std::jthread s_beat;

std::int64_t steadyMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

/// Holds the ledger in use, which may change while it is being waited for.
class Held {
public:
    Held() {
        for (;;) {
            m_ledger = s_ledger.load();
            while (m_ledger->busy.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
            if (m_ledger == s_ledger.load()) return;
            m_ledger->busy.clear(std::memory_order_release);
        }
    }
    ~Held() { m_ledger->busy.clear(std::memory_order_release); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

    Ledger& operator*() const { return *m_ledger; }
    Ledger* operator->() const { return m_ledger; }

private:
    Ledger* m_ledger;
};

/// Counts the time beyond the first second of a standstill from `since` to `now`, unless the other already has.
void leaveOut(Ledger& ledger, std::int64_t since, std::int64_t now) {
    const std::int64_t from = std::max(since + kStillMilliseconds, ledger.countedTo);
    if (now > from) ledger.left += now - from;
    ledger.countedTo = std::max(ledger.countedTo, now);
}

Ledger* mapLedger(const std::string& path, bool create) {
    const int file = open(path.c_str(), create ? O_RDWR | O_CREAT | O_TRUNC : O_RDWR, 0600);
    if (file < 0 || (create && ftruncate(file, sizeof(Ledger)) != 0)) {
        if (file >= 0) close(file);
        throw Failure("no ledger of standstills at " + path);
    }
    void* memory = mmap(nullptr, sizeof(Ledger), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    close(file);
    if (memory == MAP_FAILED) throw Failure("no ledger of standstills at " + path);
    return static_cast<Ledger*>(memory);
}

void beginBeating() {
    if (s_beat.joinable()) return;
    s_beat = std::jthread([](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            networkMilliseconds();
            std::this_thread::sleep_for(std::chrono::milliseconds(kBeatMilliseconds));
        }
    });
}

}  // namespace

std::uint32_t networkMilliseconds() {
    const std::int64_t now = steadyMilliseconds();
    Held ledger;
    std::int64_t& seen = ledger->seen[s_place];
    if (seen != 0 && now - seen > kStillMilliseconds) leaveOut(*ledger, seen, now);
    seen = now;
    std::int64_t reading = now - ledger->left;
    // While the partner stands still, so does this clock, from the moment that its standstill begins to count.
    const std::int64_t partner = ledger->seen[1 - s_place];
    const std::int64_t partnerStill = now - partner;
    if (partner != 0 && partnerStill > kStillMilliseconds && partnerStill < kLongestStandstillMilliseconds) {
        reading = std::min(reading, partner + kStillMilliseconds - ledger->left);
    }
    s_lastReading = std::max(s_lastReading, reading);
    return static_cast<std::uint32_t>(s_lastReading);
}

void shareWith(const std::string& path) {
    if (s_ledger.load() != &s_own) return;
    Ledger* shared = mapLedger(path, true);
    {
        Held own;
        shared->seen[s_place] = own->seen[s_place];
        shared->left = own->left;
        shared->countedTo = own->countedTo;
        s_ledger = shared;
    }
    setenv(kVariable, path.c_str(), 1);
    beginBeating();
}

void joinShared() {
    if (const char* path = std::getenv(kVariable)) {
        Ledger* shared = mapLedger(path, false);
        unsetenv(kVariable);
        Held own;
        s_place = 1;
        s_ledger = shared;
    }
    beginBeating();
}

void forgetPartner() {
    Held ledger;
    ledger->seen[1 - s_place] = 0;
}

void tick(std::int64_t frame) {
    const std::int64_t now = steadyMilliseconds();
    const std::int64_t last = std::exchange(s_lastTick, now);
    if (last == 0 || now - last <= kReportedGapMilliseconds) return;
    fmt::print(stderr, "playtest: {} had no frame for {:.1f} s before frame {}\n",
               s_place == 0 ? "this player" : "the rival", static_cast<double>(now - last) / 1000, frame);
}

}  // namespace playtest::stillness
