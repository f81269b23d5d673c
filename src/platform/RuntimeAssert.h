#pragma once
// Asserts for the runtime's own invariants and for misuse by its callers. Always on (release builds too): the
// message says what the caller did wrong, then the process aborts. Bad data is never asserted: it
// gets a logged message and a safe path.

#include <cstdio>
#include <cstdlib>

#define MOWFIELD_ASSERT(condition, message)                                                              \
    do {                                                                                                 \
        if (!(condition)) {                                                                              \
            std::fprintf(stderr, "%s:%d: assertion failed: %s\n  %s\n", __FILE__, __LINE__, #condition, \
                         message);                                                                       \
            std::abort();                                                                                \
        }                                                                                                \
    } while (false)
