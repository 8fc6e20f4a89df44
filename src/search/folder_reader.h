#pragma once

#include "search/entry_status.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// The only place where the search touches the operating system. POSIX builds read folders with
// openat/getdents64/fstatat, Windows builds with FindFirstFileW.
namespace vandrel::detail {

using NativeString = std::filesystem::path::string_type;
using NativeChar = NativeString::value_type;
using NativeView = std::basic_string_view<NativeChar>;

// Identifies a folder on the current path of the walk, to notice a link back to an ancestor.
using FolderKey = FolderIdentity;

// Reads one folder at a time: open, list every entry, read the status of some, close.
class FolderReader {
public:
    // Statuses are read with `calls`.
    explicit FolderReader(StatusCalls calls = systemStatusCalls());
    ~FolderReader();
    FolderReader(const FolderReader&) = delete;
    FolderReader& operator=(const FolderReader&) = delete;

    // Opens the folder at `path` (links followed). Never opens anything but a folder.
    std::error_code open(const NativeString& path);
    FolderKey key() const;
    // The next entry of the open folder ("." and ".." left out). The name stays valid until the
    // next call. Returns false at the end of the listing or on an error, which `error()` reports.
    bool next(NativeView& name, EntryKind& kind);
    std::error_code error() const;
    // Status of an entry of the open folder; nullopt when it cannot be read.
    std::optional<EntryStatus> status(NativeView name, bool followLinks) const;
    // Ends the listing. With `keepAsAnchor`, folders below this one open faster next (a hint:
    // the reader may keep the descriptor until it opens a folder elsewhere).
    void close(bool keepAsAnchor);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// How often the calling thread has had to wait so far (for the disk, when it only reads folders);
// nullopt where the system does not tell.
std::optional<std::uint64_t> threadWaits();

} // namespace vandrel::detail
