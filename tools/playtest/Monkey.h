// A player who does anything: random taps, holds, drags, text, the back key, leaving and coming back, on a network
// that now and then fails or crawls. The session's seed decides it all, so a failure can be replayed.
#pragma once

namespace playtest {

class Session;

void runMonkey(Session& session, int inputs);

}  // namespace playtest
