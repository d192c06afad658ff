/*
 * Starts a child process with one redirected stream, and kills a process after a delay; neither
 * function waits for the child to end, so reaping it is left to the caller.
 */
#include "tools/playtest/Process.h"

#include <spawn.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "tools/playtest/Failure.h"

namespace playtest {

pid_t spawn(const std::string& program, std::vector<std::string> arguments, int line, int stream) {
    std::vector<char*> argv;
    // The pointers lead into the by-value strings, which outlive the call to posix_spawn(). The
    // first argument becomes the program's argv[0].
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The copy has to come before the closing below, which would take away a `line` of 3 or
    // higher.
    posix_spawn_file_actions_adddup2(&files, line, stream);
    // The server's sockets must close when the server stops.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    pid_t process = 0;
    const int error = posix_spawn(&process, program.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) throw Failure(program + " does not start");
    return process;
}

void killAfter(pid_t process, int microseconds) {
    std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
    kill(process, SIGKILL);
}

}  // namespace playtest
