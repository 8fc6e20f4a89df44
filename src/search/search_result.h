#pragma once

#include "search/found_file.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace vandrel {

// A folder that could not be listed (a missing root included); the walk went on without it.
struct SkippedFolder {
    std::filesystem::path path;
    std::error_code error;
};

struct SearchStats {
    std::uint64_t folders = 0; // folders listed
    std::uint64_t entries = 0; // entries those listings held
    std::uint64_t statted = 0; // status reads: candidates, links and entries of unknown type
    std::uint64_t loops = 0;   // links back to a folder on the current path, not entered again
    std::vector<SkippedFolder> skipped;
    std::chrono::nanoseconds elapsed{};
};

struct SearchResult {
    std::vector<FoundFile> files;
    SearchStats stats;
    bool cancelled = false;
};

// The debug line that the archive screens write for a folder they cannot list (UTF-8).
std::string accessDeniedLine(const std::filesystem::path& folder);

} // namespace vandrel
