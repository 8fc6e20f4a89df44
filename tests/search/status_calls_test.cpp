#include "search/entry_status.h"

#include <gtest/gtest.h>

#include <optional>

namespace vandrel::detail {
namespace {

// Android kills an app whose system call its filter does not allow: statx is allowed from API 30,
// name_to_handle_at at no level. Elsewhere both are tried, and a refusal falls back.
TEST(StatusCallsFor, MakesOnlyTheCallsTheSystemAllows)
{
    struct Row {
        const char* system;
        std::optional<int> androidApiLevel;
        StatusCalls expected;
    };
    const Row rows[] = {
        {"Linux and other POSIX systems", std::nullopt, {.statx = true, .fileHandle = true}},
        {"Android 6 (API 23)", 23, {.statx = false, .fileHandle = false}},
        {"Android 10 (API 29)", 29, {.statx = false, .fileHandle = false}},
        {"Android 11 (API 30)", 30, {.statx = true, .fileHandle = false}},
        {"Android 14 (API 34)", 34, {.statx = true, .fileHandle = false}},
        {"Android, level unreadable", -1, {.statx = false, .fileHandle = false}},
    };
    for (const Row& row : rows) {
        const StatusCalls calls = statusCallsFor(row.androidApiLevel);
        EXPECT_EQ(calls.statx, row.expected.statx) << row.system;
        EXPECT_EQ(calls.fileHandle, row.expected.fileHandle) << row.system;
    }
}

} // namespace
} // namespace vandrel::detail
