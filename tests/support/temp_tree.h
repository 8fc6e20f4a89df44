#pragma once

#include "search/entry_status.h"
#include "search/found_file.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace vandrel::testing {

using Clock = std::chrono::system_clock;

// A fresh folder under the system's temporary folder (or `base`), removed with everything in it
// at the end, locked folders included. It is world-traversable so that a child process without
// privileges can walk it.
class TempTree {
public:
    TempTree();
    explicit TempTree(const std::filesystem::path& base);
    ~TempTree();
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    const std::filesystem::path& root() const { return m_root; }
    std::filesystem::path operator/(const std::filesystem::path& relative) const
    {
        return m_root / relative;
    }

    // Each creates missing parent folders and returns the full path.
    std::filesystem::path folder(const std::string& relative) const;
    std::filesystem::path link(const std::string& relative, const std::string& target) const;
#ifndef _WIN32
    std::filesystem::path file(const std::string& relative, Clock::time_point modified,
                               std::int64_t size = 0) const;
    std::filesystem::path folder(const std::string& relative, Clock::time_point modified) const;
    std::filesystem::path fifo(const std::string& relative, Clock::time_point modified) const;
#endif

private:
    std::filesystem::path m_root;
};

// Writes `contents` to `file`, creating the folders above it.
void writeFile(const std::filesystem::path& file, std::string_view contents = "x");

// Whether any entry, a dangling link included, is at `path`.
bool entryExists(const std::filesystem::path& path);

// The entry at `path` as a search reading with `calls` lists it now; throws when nothing is there.
FoundFile listed(const std::filesystem::path& path,
                 detail::StatusCalls calls = detail::systemStatusCalls());

#ifndef _WIN32
// /dev/shm when it is there: tests that create and remove thousands of folders run there, since
// freeing folders on a disk mounted with discard takes seconds.
std::filesystem::path memoryBackedTemp();

// Sets the modification time (nanoseconds kept) without following a final link.
void setModified(const std::filesystem::path& path, Clock::time_point modified);

// Waits until a file made now differs from `file` in what no program can set back (birth time,
// file handle or status change time): the times come from a coarse clock, and a file re-created
// within the same tick would look the same. False where a new file never differs in them; the
// test then cannot tell a re-created file from the listed one and skips with kNoNewTick.
bool waitForANewTick(const std::filesystem::path& file);
inline constexpr const char* kNoNewTick =
    "this file system gives a new file no birth time, file handle or status change time of its "
    "own: a file re-created with its old times restored cannot be told from the listed one";
#endif

} // namespace vandrel::testing
