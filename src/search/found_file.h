#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>

namespace vandrel {

// What an entry was when the search listed it, taken without following a final link.
// Deletion compares this against the entry found at the same path just before removing it,
// so a file replaced or changed since the listing is never removed by mistake.
//
// A modification time can be set back by any program (`cp -p`, archive tools) and file systems
// hand a freed inode number to the next new file, so the identity also carries what a program
// cannot set: the birth time where the file system records one, otherwise the inode generation
// (a digest of the file handle), otherwise the status change time. Only as a last resort the
// latter: any change of owner, mode or link count moves it, and removing one name of a
// hard-linked file moves it for the other names, which the deletion allows for.
// (NTFS file ids carry a reuse count of their own, so there the id and the write time do.)
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;      // Windows: low half of the 128-bit file id
    std::uint64_t inodeHigh = 0;  // Windows: high half of the 128-bit file id
    std::int64_t modifiedNs = 0;  // last modification, nanoseconds since the Unix epoch
    std::int64_t bornNs = 0;      // birth time; 0 where the file system keeps none
    std::uint64_t generation = 0; // file-handle digest where there is no birth time; else 0
    std::int64_t changedNs = 0;   // status change time where there is neither of those; else 0
    bool isDirectory = false;

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// A folder as the search reached it (links followed on the way). Compared only through
// sameFolder(), which knows that a zero id is no id.
struct FolderIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;     // Windows: low half of the 128-bit file id
    std::uint64_t inodeHigh = 0; // Windows: high half; on ReFS only the whole id is unique
};

// The folder that `entry` is, when it is one.
constexpr FolderIdentity folderIdentityOf(const FileIdentity& entry)
{
    return {entry.device, entry.inode, entry.inodeHigh};
}

// Whether the file system gave the folder an id at all: some network and virtual file systems
// report 0 for every entry.
constexpr bool hasFileId(const FolderIdentity& folder)
{
    return folder.inode != 0 || folder.inodeHigh != 0;
}

// Whether two readings are the same folder: the volume and every bit of the id agree, and there
// is an id. A folder without one matches nothing, not even itself, so it is never taken for its
// own ancestor nor for the folder a file was listed in.
constexpr bool sameFolder(const FolderIdentity& a, const FolderIdentity& b)
{
    return hasFileId(a) && a.device == b.device && a.inode == b.inode && a.inodeHigh == b.inodeHigh;
}

// One search result: the native path exactly as listed (bytes on POSIX, UTF-16 on Windows), the
// identity of the entry at that moment and that of the folder holding it, so that a folder
// swapped for another (or for a link to another) is noticed before anything in it is removed.
struct FoundFile {
    std::filesystem::path path;
    FileIdentity identity;
    FolderIdentity parent;
};

} // namespace vandrel
