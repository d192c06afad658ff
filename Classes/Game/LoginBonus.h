// The daily and the cumulative login bonus.
#pragma once

#include <optional>

/// The row of "day_login_bonus" to offer at a login, given when the last one was claimed and which row that was.
/// Empty when today's has been claimed. Days are those of the device's calendar.
std::optional<int> dailyBonusRow(int loginTime, int lastClaimTime, int lastRow);

/// Opens a dialog for each bonus that is due.
void offerLoginBonuses(int loginTime);
