#pragma once

#include "search/entry_status.h"
#include "search/found_file.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>

// The few file-system calls that the deletion needs and the standard library does not offer
// (identities, checks and removal through open folders and entries). POSIX and Win32 each have
// their own implementation file; both read statuses with the search's own conversion.
namespace vandrel::native {

using detail::EntryKind;
using detail::EntryStatus;

// An entry's status, or the error that kept it from being read.
struct EntryLookup {
    std::optional<EntryStatus> status;
    std::error_code error;
};

using detail::StatusCalls;

// Status of the entry at `path`: the entry itself, or with `followLinks` what it leads to.
EntryLookup statusOf(const std::filesystem::path& path, bool followLinks,
                     StatusCalls calls = detail::systemStatusCalls());

// True when the error says that nothing exists at the path any more (the entry or a folder on
// the way to it is gone).
bool isMissing(const std::error_code& error);

// The folder holding a listed entry, held open so that the folder checked is the folder the
// entry is removed from, even if the path above it is replaced in between.
class OpenFolder {
public:
    // Opens `folder` as it resolves now (links followed, as the search followed them), whatever
    // the length of the path; on failure isOpen() is false and `error` says why.
    OpenFolder(const std::filesystem::path& folder, std::error_code& error);
    ~OpenFolder();
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;

    bool isOpen() const;
    // Identity of the folder actually opened.
    std::optional<FolderIdentity> identity(std::error_code& error) const;

private:
    friend class OpenEntry;
    std::intptr_t m_handle;
    std::filesystem::path m_folder;
};

// An entry of an open folder, looked at without following a link and removed only through
// remove(): where the system allows it, the very entry that was looked at.
class OpenEntry {
public:
    OpenEntry(const OpenFolder& folder, const std::filesystem::path& name, StatusCalls calls);
    ~OpenEntry();
    OpenEntry(const OpenEntry&) = delete;
    OpenEntry& operator=(const OpenEntry&) = delete;

    const EntryLookup& lookup() const { return m_lookup; }
    // Removes the entry (a link itself, never its target; never a folder).
    std::error_code remove() const;

private:
    const OpenFolder& m_folder;
    std::filesystem::path m_name;
#ifdef _WIN32
    std::intptr_t m_handle; // the entry opened for deletion; POSIX removes by name
#endif
    EntryLookup m_lookup;
};

} // namespace vandrel::native
