/*
 * Returns the registered host or ends the program, so callers need no null check.
 */
#include "System/ScreenHost.h"

#include <cstdio>
#include <cstdlib>

ScreenHost& screenHost() {
    ScreenHost* host = ScreenHost::getInstance();
    if (!host) {
        std::fprintf(stderr, "No running game hosts the screens.\n");
        std::abort();
    }
    return *host;
}
