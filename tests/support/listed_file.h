#pragma once

#include "search/entry_status.h"
#include "search/found_file.h"

#include <filesystem>
#include <optional>

namespace vandrel::testing {

// The entry at `path` as a search would list it now, read with the search's own folder reader:
// its identity (a final link not followed) and that of the folder holding it (reached through
// any links on the way); std::nullopt when either cannot be read. Statuses are read with `calls`.
std::optional<FoundFile> listedNow(const std::filesystem::path& path,
                                   detail::StatusCalls calls = detail::systemStatusCalls());

// The identity part of listedNow().
std::optional<FileIdentity> identityOf(const std::filesystem::path& path);

} // namespace vandrel::testing
