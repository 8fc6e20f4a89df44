#pragma once

#include "search/entry_status.h"

#include <ostream>

namespace vandrel::testing {

// Which status reads a test runs with: those this system makes, or (POSIX) those of Android
// below API 30, fstatat alone and no file handle, whose identity holds the status change time.
enum class StatusReads { Native, AndroidFstatat };

inline void PrintTo(StatusReads reads, std::ostream* out)
{
    *out << (reads == StatusReads::Native ? "Native" : "AndroidFstatat");
}

// The reads of every test case: the Android ones where they can run here.
inline constexpr StatusReads kStatusReads[] = {
    StatusReads::Native,
#ifndef _WIN32
    StatusReads::AndroidFstatat,
#endif
};

// The status calls that make `reads`.
inline detail::StatusCalls statusCallsOf(StatusReads reads)
{
#ifndef _WIN32
    if (reads == StatusReads::AndroidFstatat) {
        return detail::statusCallsFor(23);
    }
#else
    static_cast<void>(reads);
#endif
    return detail::systemStatusCalls();
}

} // namespace vandrel::testing
