#pragma once

#include <cstdio>
#include <cstdlib>

// A broken relation ends the run at once, naming the relation, so libFuzzer
// keeps the input and the replay test shows which relation broke.
#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "%s:%d: relation broken: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (false)
