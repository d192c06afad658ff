// The time that a scripted player's process stood still. A machine busy with other things can stop a process for
// seconds; the other end of a line would take that for a lost connection, and a journey would fail by chance. So the
// network's clock leaves that time out, and a player and its rival keep one ledger of it, so that neither counts
// the time that either stood still.
#pragma once

#include <cstdint>
#include <string>

namespace playtest::stillness {

/// The network's clock, in milliseconds: the steady clock, less the time that this process or its partner stood
/// still beyond a second. It never runs backwards.
std::uint32_t networkMilliseconds();

/// Keeps the ledger in that file from now on, which a process started later finds through its environment.
void shareWith(const std::string& path);
/// Begins to keep the ledger: the one that the process which started this one shares, if any.
void joinShared();
/// The partner has ended: its silence is no longer a standstill.
void forgetPartner();

/// The main thread has done something, a frame or a look at the network. A gap of more than five seconds since
/// the last is reported on the standard error, naming the frame.
void tick(std::int64_t frame);

}  // namespace playtest::stillness
