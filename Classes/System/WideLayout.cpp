/*
 * Keeps one process-wide flag, which is false until set_iPad changes it.
 */
#include "System/WideLayout.h"

namespace {
bool s_wide = false;
}

bool is_iPad() {
    return s_wide;
}

void set_iPad(bool wide) {
    s_wide = wide;
}
