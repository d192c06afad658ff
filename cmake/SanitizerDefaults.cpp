// Linked into every program of the sanitize preset, so that it behaves the same however it is started.

// GCC 12 misreads the thread-local storage of libraries loaded at run time, such as the GL driver, and its leak check
// then crashes now and then.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

// Both libraries keep a few blocks for the life of the process, behind pointers that the leak check cannot follow.
// SDL keeps a thread's last error in storage of that thread, which it frees only for threads that it made itself: a
// picture reader that fails to decode leaves it behind.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\nleak:libSDL2-2.0.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
