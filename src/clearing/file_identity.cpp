#include "clearing/file_identity.h"

#include "clearing/native_entry.h"

namespace vandrel {

std::optional<FileIdentity> identityOf(const std::filesystem::path& path)
{
    const native::EntryLookup lookup = native::statusOf(path, false);
    if (!lookup.status) {
        return std::nullopt;
    }
    return lookup.status->identity;
}

std::optional<FoundFile> listedNow(const std::filesystem::path& path)
{
    const auto identity = identityOf(path);
    const native::EntryLookup folder = native::statusOf(
        path.has_parent_path() ? path.parent_path() : std::filesystem::path("."), true);
    if (!identity || !folder.status) {
        return std::nullopt;
    }
    return FoundFile{path, *identity, folderIdentityOf(folder.status->identity)};
}

} // namespace vandrel
