#pragma once

#include "found_file.h"
#include "search_result.h"
#include "search_rules.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <vector>

namespace vandrel {

// Lists the roots in the order given, recursively and following links, and returns the entries
// that pass the category's rule, in listing order. `now` is the time the age tests measure from.
// A root or folder that cannot be listed is skipped (see stats.skipped), as is an entry whose
// status cannot be read. `cancel` may be null; once it holds true the walk stops soon and the
// result says cancelled.
// `readers` threads list folders ahead of the walk, which pays when the folders are not cached
// yet (the disk serves several reads at once); the results and their order do not depend on it.
// With 0 the calling thread reads every folder itself.
inline constexpr unsigned kSearchReaders = 8;
SearchResult searchFiles(Category, const std::vector<std::filesystem::path>& roots,
                         std::chrono::system_clock::time_point now,
                         const std::atomic<bool>* cancel = nullptr,
                         unsigned readers = kSearchReaders);

} // namespace vandrel
