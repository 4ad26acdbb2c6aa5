// Linked into every program of the sanitized build only.
//
// The graphics driver is a library that the window system loads and unloads again. Unloaded, it takes with it the
// pointers to what it still holds, and the leak checker would report all of that as lost by code that it cannot even
// name. Libraries therefore stay loaded until the program ends.
extern "C" int dlclose(void*) {
    return 0;
}
