// Keeps the leak check to what is ours.
#ifdef __SANITIZE_ADDRESS__

// Fontconfig holds its memory by offsets, which the check cannot follow; D-Bus keeps a buffer for good.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:libdbus\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

// The graphics driver stays loaded; otherwise everything that its globals point to would count as lost.
extern "C" int dlclose(void*) { return 0; }

#endif
