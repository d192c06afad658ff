// Linked into every program of the thread preset, so that it behaves the same however it is started.

// Libraries built without the sanitizer, whose own locks and atomics it cannot see: SDL's pixel-format cache, which the
// picture readers share, the sound library's mixing thread and the sound server's client under it, the GL driver's
// threads, and the HTTP library.
extern "C" const char* __tsan_default_suppressions() {
    return "race:libSDL2\nrace:libopenal.so\nrace:libpulse\nrace:libpulsecommon\nrace:swrast_dri.so\n"
           "race:libcpp-httplib.so\n";
}

extern "C" const char* __tsan_default_options() {
    return "halt_on_error=1 second_deadlock_stack=1";
}
