#pragma once

#include "search/found_file.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// The one conversion of a native status into entry kind, size and identity, shared by the
// search's folder readers and the deletion so that both agree on what an entry is.
namespace vandrel::detail {

enum class EntryKind : std::uint8_t { Unknown, Regular, Directory, Symlink, Other };

struct EntryStatus {
    EntryKind kind = EntryKind::Unknown;
    std::int64_t size = 0;
    FileIdentity identity;
};

// The system calls the status and identity reads may make. Android kills an app whose call its
// system call filter does not allow, with no error to fall back on, so there they are chosen up
// front from the device's API level; elsewhere on POSIX statx is tried and fstatat taken when the
// kernel or a sandbox refuses it. Windows reads every status the same way and has none to choose.
struct StatusCalls {
#ifndef _WIN32
    bool statx = true; // statx, which also reads the birth time; otherwise fstatat alone
    bool fileHandle =
        true; // name_to_handle_at for the inode generation when there is no birth time
#endif

    friend bool operator==(const StatusCalls&, const StatusCalls&) = default;
};

// The calls this system allows, found once per process.
StatusCalls systemStatusCalls();

#ifdef _WIN32
// What Windows reports about an open entry, in plain numbers.
struct NativeFacts {
    std::uint32_t attributes = 0;
    std::uint32_t reparseTag = 0;
    std::uint64_t size = 0;
    std::uint64_t volume = 0;
    std::uint64_t idLow = 0;
    std::uint64_t idHigh = 0;
    std::int64_t lastWriteTicks = 0; // FILETIME: 100 ns steps since 1601-01-01
};

// Only symbolic links and junctions count as links; any other reparse point (cloud placeholders,
// deduplicated or compressed files) is the file or folder it stands for.
EntryStatus statusFromFacts(const NativeFacts& facts);

// Status of the entry open as `handle` (a HANDLE).
std::error_code statusOfHandle(void* handle, EntryStatus& status);

// Status of the entry at `path`, read from a handle opened for attributes only; without
// `followLinks`, a link or junction reports itself.
std::error_code statusOfPath(const std::wstring& path, bool followLinks, EntryStatus& status);

// The extended-length form (`\\?\C:\...`, `\\?\UNC\server\share\...`) of an absolute path, which
// Windows opens whatever its length; separators unified and `.`/`..` resolved, as the plain form
// would be. Relative, device and already extended paths come back unchanged.
std::wstring extendedLengthPath(std::wstring_view path);
#else
// Status of `name` relative to the folder descriptor `folder` (or AT_FDCWD), read with `calls`;
// std::nullopt with `error` set when it cannot be read.
std::optional<EntryStatus> statusAt(int folder, const char* name, bool followLinks,
                                    StatusCalls calls, std::error_code& error);

// The calls allowed on Android at `androidApiLevel`, or on any other system for std::nullopt.
StatusCalls statusCallsFor(std::optional<int> androidApiLevel);
#endif

} // namespace vandrel::detail
