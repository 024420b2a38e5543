// The leak check of the sanitizer build asks the program which leaks are none of its own:
// those inside the session bus library, which Qt's X11 platform loads and which keeps a
// buffer to the end. No memory of the programs or tests is hidden by this.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
