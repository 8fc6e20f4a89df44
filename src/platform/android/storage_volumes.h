#pragma once

// Android only (see src/CMakeLists.txt): what the platform says about the storage of the user
// running the app, as plain data for the search roots.

#include "search/search_roots.h"

#include <vector>

namespace vandrel {

// The user's primary shared storage (/storage/emulated/<user>, from Environment at any API
// level) first, then, from API 30, the other volumes StorageManager lists with their
// directories. Below API 30 the platform names no directory for a removable volume, and only the
// primary storage is given.
std::vector<StorageVolume> androidStorageVolumes();

} // namespace vandrel
