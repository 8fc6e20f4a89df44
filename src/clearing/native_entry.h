#pragma once

#include "search/found_file.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>

// The few file-system calls that the deletion needs and the standard library does not offer
// (identity of an entry, checks and removal relative to an open folder). POSIX and Win32 each
// have their own implementation file.
namespace vandrel::native {

enum class EntryKind { File, Symlink, Directory, Special };

struct EntryStatus {
    FileIdentity identity;
    EntryKind kind = EntryKind::Special;
};

// An entry's status, or the error that kept it from being read.
struct EntryLookup {
    std::optional<EntryStatus> status;
    std::error_code error;
};

// Status of the entry at `path` itself; a final link is not followed.
EntryLookup statNoFollow(const std::filesystem::path& path);

// True when the error says that nothing exists at the path any more (the entry or a folder on
// the way to it is gone).
bool isMissing(const std::error_code& error);

// A folder held open, so that the entry checked in it is the entry removed from it even if the
// path above it is replaced in between.
class OpenFolder {
public:
    // Opens `folder` as it resolves now; on failure isOpen() is false and `error` says why.
    OpenFolder(const std::filesystem::path& folder, std::error_code& error);
    ~OpenFolder();
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;

    bool isOpen() const;
    // Status of the entry `name` directly inside this folder, not following a link.
    EntryLookup statEntry(const std::filesystem::path& name) const;
    // Removes the non-directory entry `name` of this folder (a link itself, never its target).
    std::error_code removeEntry(const std::filesystem::path& name) const;

private:
    std::intptr_t handle_;
    std::filesystem::path folder_;
};

} // namespace vandrel::native
