/*
 * Asks glibc to return free heap memory; elsewhere it does nothing.
 */
#include "engine/core/Memory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

void Memory::HandBackFreed() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
