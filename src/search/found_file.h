#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>

namespace vandrel {

// What an entry was when the search listed it, taken without following a final link.
// Deletion compares this against the entry found at the same path just before removing it,
// so a file replaced or changed since the listing is never removed by mistake.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t modifiedNs = 0; // last modification, nanoseconds since the Unix epoch
    bool isDirectory = false;

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// One search result: the native path exactly as listed (bytes on POSIX, UTF-16 on Windows)
// and the identity of the entry at that moment.
struct FoundFile {
    std::filesystem::path path;
    FileIdentity identity;
};

} // namespace vandrel
