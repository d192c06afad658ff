// The game's log: lines for the host's crash breadcrumbs. The login id is the account's password, so it is kept
// out of every line.
#pragma once

#include <functional>
#include <string>

namespace engine {
class Node;
}

void gameLog(const std::string& line);

/// Logs "f=<function> l=<line>" of the place that calls it.
void gameLogHere(const char* function = __builtin_FUNCTION(), int line = __builtin_LINE());

/// Masks `secret` in every later line, for an id that is not (or not yet) the saved login id.
void hideFromLog(const std::string& secret);
void forgetLogSecrets();

/// Debug lines and the debug editor are switched off in this build.
inline void debugPrint(const std::string&) {}
inline void debugEditMenu(const std::string&, const std::function<void(std::string)>&) {}

/// Logs where the node stands in world space.
void debugWorldPrint(const engine::Node& node);
