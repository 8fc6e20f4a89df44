#pragma once

#include "search/found_file.h"

#include <filesystem>
#include <optional>

namespace vandrel {

// Identity of the entry at `path` itself (a final link is not followed), as a listing records
// it and as the deletion checks it again; std::nullopt when nothing can be read there.
std::optional<FileIdentity> identityOf(const std::filesystem::path& path);

// The entry at `path` with its own identity and that of the folder holding it (reached through
// any links on the way), as a search would list it now; std::nullopt when either cannot be read.
std::optional<FoundFile> listedNow(const std::filesystem::path& path);

} // namespace vandrel
