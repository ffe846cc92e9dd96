// The leak checker of the sanitizer build reads this at exit. Mesa's software renderer and the compiler it runs shaders
// through keep some allocations of their own past the end of the process, at a moment that depends on their threads'
// timing; they are the system driver's, not ours, and every allocation of ours is still checked.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\n"
           "leak:libLLVM\n";
}
