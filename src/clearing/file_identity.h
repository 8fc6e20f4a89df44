#pragma once

#include "search/found_file.h"

#include <filesystem>
#include <optional>

namespace vandrel {

// Identity of the entry at `path` itself (a final link is not followed), as a listing records
// it and as the deletion checks it again; std::nullopt when nothing can be read there.
std::optional<FileIdentity> identityOf(const std::filesystem::path& path);

} // namespace vandrel
