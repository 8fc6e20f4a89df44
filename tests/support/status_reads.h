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

// Makes `reads` the process's status reads for its lifetime.
class UsingStatusReads {
public:
    explicit UsingStatusReads(StatusReads reads)
    {
#ifndef _WIN32
        if (reads == StatusReads::AndroidFstatat) {
            detail::useStatusCalls(detail::statusCallsFor(23));
        }
#else
        static_cast<void>(reads);
#endif
    }
    ~UsingStatusReads()
    {
#ifndef _WIN32
        detail::useStatusCalls(m_saved);
#endif
    }
    UsingStatusReads(const UsingStatusReads&) = delete;
    UsingStatusReads& operator=(const UsingStatusReads&) = delete;

private:
#ifndef _WIN32
    detail::StatusCalls m_saved = detail::statusCalls();
#endif
};

} // namespace vandrel::testing
