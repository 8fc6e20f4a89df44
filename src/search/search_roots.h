#pragma once

#include "search/search_rules.h"

#include <filesystem>
#include <vector>

namespace vandrel {

// Where Windows keeps the user's known folders (their own locations, which a cloud backup or an
// administrator may have moved away from the profile); an empty member when the system gives none.
struct KnownFolders {
    std::filesystem::path::string_type pictures, videos, music, downloads, desktop;
};

// Windows: each folder at its known location, or, when the system gives none (or gives the
// profile itself, which would search everything in it), the fixed name under the profile joined
// as plain text (profile C:\Users\ana -> C:\Users\ana\Downloads). Existence is not checked here.
std::vector<std::filesystem::path>
windowsRoots(Category, const std::filesystem::path::string_type& userProfile,
             const KnownFolders& = {});

#ifdef _WIN32
// The known folders as the system reports them for the user running the app (no folder is
// created or checked for existence).
KnownFolders lookUpKnownFolders();
#endif

// Android: one storage volume as the platform lists it for the user running the app.
struct StorageVolume {
    std::filesystem::path directory; // empty when the platform does not say where it is
    bool primary = false;            // the user's own shared storage (/storage/emulated/<user>)
    bool removable = false;          // a card or a USB drive
    bool mounted = false;            // readable and writable now
};

// Android: the shared download folder for documents and archives; the shared media folders, the
// category's own first, for the media categories. The user's primary storage first, then the
// same folders on each mounted removable volume in the platform's order; volumes that are not
// mounted, or have no directory, give nothing.
std::vector<std::filesystem::path> androidRoots(Category, const std::vector<StorageVolume>&);

// Other desktops: the user's standard folders as the app reads them. Empty entries are left out.
struct StandardFolders {
    std::filesystem::path pictures, videos, music, downloads, desktop;
};
std::vector<std::filesystem::path> desktopRoots(Category, const StandardFolders&);

} // namespace vandrel
