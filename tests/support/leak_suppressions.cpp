// Caches that these libraries keep for the life of the process are not leaks. The leak sanitizer asks for this list.

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:_dri.so\nleak:libEGL\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
