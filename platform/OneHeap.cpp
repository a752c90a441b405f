/*
 * Limits glibc's malloc to one arena; with other C libraries the function is empty.
 */
#include "platform/OneHeap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void useOneHeap() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
#endif
}

} // namespace platform
