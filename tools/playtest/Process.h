// Starting and killing the other processes of a run: a second player, a server of its own.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace playtest {

/// The new process has `line` as its standard input or output, whichever `stream` names.
pid_t spawn(const std::string& program, std::vector<std::string> arguments, int line, int stream);

/// Lets the process run on for so much real time, then ends it without warning.
void killAfter(pid_t process, int microseconds);

}  // namespace playtest
