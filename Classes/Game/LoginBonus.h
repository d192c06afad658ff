// The daily and the cumulative login bonus.
#pragma once

#include <optional>

namespace engine {
class Json;
}

/// The row of "day_login_bonus" to offer at a login, given when the last one was claimed and which row that was.
/// Empty when today's has been claimed. Days are those of the device's calendar.
std::optional<int> dailyBonusRow(int loginTime, int lastClaimTime, int lastRow);

/// Opens a dialog for each bonus that is due.
void offerLoginBonuses(int loginTime);

/// Takes the server's record of the bonuses received from a login's answer, so that a claim whose answer was lost, or
/// a store that is new, offers the day that the server gives next.
void adoptLoginBonusRecord(const engine::Json& answer);
