#pragma once
#include <sys/resource.h>

#include <cstdint>

// The process's peak resident set so far, in bytes: what a test of hostile input checks its
// growth by.
inline int64_t peakResidentBytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<int64_t>(u.ru_maxrss) * 1024;
}
