// Under the leak checker, the caches that the font library (through cairo) and the desktop bus (through SDL) keep
// until the process ends are not leaks. The build makes every program link this (see cmake/Compiler.cmake).

#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}
#endif
