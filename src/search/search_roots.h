#pragma once

#include "search_rules.h"

#include <filesystem>
#include <vector>

namespace vandrel {

// Windows: fixed folder names under the profile, joined as plain text
// (profile C:\Users\ana -> C:\Users\ana\Downloads); existence is not checked here.
std::vector<std::filesystem::path>
windowsRoots(Category, const std::filesystem::path::string_type& userProfile);

// Android: the shared download folder for documents and archives; the shared media folders,
// the category's own first, for the media categories.
std::vector<std::filesystem::path> androidRoots(Category);

// Other desktops: the user's standard folders as the app reads them. Empty entries are left out.
struct StandardFolders {
    std::filesystem::path pictures, videos, music, downloads, desktop;
};
std::vector<std::filesystem::path> desktopRoots(Category, const StandardFolders&);

} // namespace vandrel
