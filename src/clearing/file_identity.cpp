#include "clearing/file_identity.h"

#include "clearing/native_entry.h"

namespace vandrel {

std::optional<FileIdentity> identityOf(const std::filesystem::path& path)
{
    const native::EntryLookup lookup = native::statNoFollow(path);
    if (!lookup.status) {
        return std::nullopt;
    }
    return lookup.status->identity;
}

} // namespace vandrel
