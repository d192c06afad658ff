// A server script is one function in its area's table. It runs in a transaction of its own: it reads its parameters,
// changes the caller's account and may refuse() at any point. The answer's sections follow from what it changed.
#pragma once

#include <ctime>
#include <optional>

#include "server/Accounts.h"
#include "server/Params.h"
#include "server/Refusal.h"
#include "server/Sections.h"
#include "server/Server.h"

namespace server {

/// What one reward row gives, in the form that the game asks for it: free stones and coins as amounts, goods and
/// characters by id.
struct Reward {
    int freeStones = 0;
    int coins = 0;
    std::vector<int> goods;
    std::vector<int> charas;

    /// The row's kind (0 a character, 1 goods, 2 coins, 3 free stones; any other gives nothing), value and number,
    /// in the columns that begin with the prefix.
    static Reward ofRow(const Row& row, const std::string& prefix = "");
    /// The "free_point", "coin", "l0", … and "c0", … of a request.
    static Reward asked(const Params& params);

    void grant(Account& account) const;
    bool operator==(const Reward&) const = default;
};

/// The calendar of the device that asks, by the offset from UTC that it sends as "utc_offset" (−12 to +14 hours); a
/// game that sends none is taken to share this machine's zone.
class Calendar {
public:
    explicit Calendar(const Params& params);

    bool hasOffset() const { return m_offset.has_value(); }
    /// A date of the master data, such as "2030/01/31 23:59:00", on this calendar.
    std::int64_t date(const std::string& text) const;
    bool inDateWindow(const Row& row, std::int64_t now) const;
    std::tm day(std::int64_t now) const;
    /// The days of this calendar, numbered on from 1970/01/01: two moments have the same number exactly when they
    /// lie on the same calendar day.
    std::int64_t dayNumber(std::int64_t time) const;

private:
    std::optional<int> m_offset;
};

/// All that a script has to work with.
struct Call {
    const Params& params;
    Master& master;
    Accounts& accounts;
    /// An open object, for members of the answer besides the sections.
    engine::JsonWriter& answer;
    /// The request's "userId".
    const std::string& loginId;
    bool debugScripts;
    const StartingAmounts& starting;

    /// The caller's account; the request is refused when there is none.
    Account& account() const { return accounts.byLoginId(loginId); }
    /// Puts every list into the answer, as after a login.
    void sendEverything() const;
};

struct Script {
    const char* name;
    void (*run)(const Call&);
};

std::vector<Script> accountScripts();
std::vector<Script> stageScripts();
std::vector<Script> collectionScripts();
std::vector<Script> gachaScripts();
std::vector<Script> goodsScripts();
std::vector<Script> profileScripts();
std::vector<Script> trainingScripts();
std::vector<Script> versusScripts();
/// Offered only with --debug-scripts.
std::vector<Script> debugScripts();

}  // namespace server
