#pragma once

#include "search/entry_status.h"
#include "search/found_file.h"
#include "search/search_result.h"
#include "search/search_rules.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <vector>

namespace vandrel {

// Threads that list folders ahead of the walk. They pay when the folders are not cached yet (the
// disk serves several reads at once), so they start once the walk has had to wait for the disk,
// or at once with `fromStart`. The results and their order do not depend on them. With no
// readers the calling thread reads every folder itself.
struct ReadAhead {
    unsigned readers = 8;
    bool fromStart = false;
};

// Lists the roots in the order given, recursively and following links, and returns the entries
// that pass the category's rule, in listing order. `now` is the time the age tests measure from.
// A root or folder that cannot be listed is skipped (see stats.skipped), as is an entry whose
// status cannot be read. `cancel` may be null; once it holds true the walk stops soon and the
// result says cancelled. Statuses are read with `calls`.
SearchResult searchFiles(Category, const std::vector<std::filesystem::path>& roots,
                         std::chrono::system_clock::time_point now,
                         const std::atomic<bool>* cancel = nullptr, ReadAhead readAhead = {},
                         detail::StatusCalls calls = detail::systemStatusCalls());

} // namespace vandrel
