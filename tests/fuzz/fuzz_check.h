#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// The entry point libFuzzer calls with each input; the replay test calls it
// with every kept input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

// A broken relation ends the run at once, naming the relation, so libFuzzer
// keeps the input and the replay test shows which relation broke.
#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "%s:%d: relation broken: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (false)
