// Under the leak checker, the caches that the font library (through cairo) and the desktop bus (through SDL) keep
// until the process ends are not leaks. The build makes every program link this (see cmake/Compiler.cmake).
//
// The checker also follows the thread-local blocks of libraries opened at run time (the graphics driver's) by
// watching how they are looked up. Depending on how the program happens to be laid out, it then records a bogus
// block for one of them and its scan at exit crashes ("Tracer caught signal 11"). Without that watch the scan still
// covers every thread's stack and static thread-local storage.

#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}

extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
