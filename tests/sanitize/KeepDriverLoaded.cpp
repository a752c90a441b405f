// Linked into every program of a sanitizer build, and only there: keeps Mesa's GLX vendor
// library and its software driver mapped until the process ends.
//
// GLFW unloads libGL when it terminates, and the vendor library and the driver go with it.
// The leak check runs after that, at exit, and finds the driver's own allocations with no
// code left to name their stack frames ("<unknown module>"), so no suppression could tell
// them from ours. Opened here first with RTLD_NODELETE, the same libraries stay loaded when
// GL lets go of them, and their frames keep their names.

#include <dlfcn.h>
#include <initializer_list>

namespace {

__attribute__((constructor)) void keepGlDriverLoaded() {
    for (const char* library : {"libGLX_mesa.so.0", LIDORRA_GL_DRIVER}) {
        // A library that is missing is simply not kept: GL will fail on its own.
        dlopen(library, RTLD_LAZY | RTLD_NODELETE);
    }
}

} // namespace
