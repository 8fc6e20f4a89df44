#include "clearing/native_entry.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace vandrel::native {

namespace {

// FILETIME counts 100 ns steps from 1601-01-01; FileIdentity counts nanoseconds from 1970.
constexpr std::int64_t kFiletimeAtUnixEpoch = 116'444'736'000'000'000;

std::error_code lastError()
{
    return {static_cast<int>(::GetLastError()), std::system_category()};
}

HANDLE asHandle(std::intptr_t handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

EntryStatus statusOf(const BY_HANDLE_FILE_INFORMATION& info)
{
    EntryStatus status;
    status.identity.device = info.dwVolumeSerialNumber;
    status.identity.inode =
        (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    const std::int64_t ticks = static_cast<std::int64_t>(
        (static_cast<std::uint64_t>(info.ftLastWriteTime.dwHighDateTime) << 32) |
        info.ftLastWriteTime.dwLowDateTime);
    status.identity.modifiedNs = (ticks - kFiletimeAtUnixEpoch) * 100;
    status.identity.isDirectory = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        status.kind = EntryKind::Symlink;
    } else if (status.identity.isDirectory) {
        status.kind = EntryKind::Directory;
    } else if ((info.dwFileAttributes & FILE_ATTRIBUTE_DEVICE) != 0) {
        status.kind = EntryKind::Special;
    } else {
        status.kind = EntryKind::File;
    }
    return status;
}

EntryLookup lookupAt(const std::filesystem::path& path)
{
    // Attributes only, the entry itself rather than a link's target; folders need the backup flag.
    const HANDLE entry = ::CreateFileW(
        path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (entry == INVALID_HANDLE_VALUE) {
        return {std::nullopt, lastError()};
    }
    BY_HANDLE_FILE_INFORMATION info{};
    EntryLookup lookup;
    if (::GetFileInformationByHandle(entry, &info)) {
        lookup.status = statusOf(info);
    } else {
        lookup.error = lastError();
    }
    ::CloseHandle(entry);
    return lookup;
}

} // namespace

EntryLookup statNoFollow(const std::filesystem::path& path)
{
    return lookupAt(path);
}

bool isMissing(const std::error_code& error)
{
    return error.category() == std::system_category() &&
           (error.value() == ERROR_FILE_NOT_FOUND || error.value() == ERROR_PATH_NOT_FOUND);
}

OpenFolder::OpenFolder(const std::filesystem::path& folder, std::error_code& error)
    : handle_(reinterpret_cast<std::intptr_t>(INVALID_HANDLE_VALUE)), folder_(folder)
{
    // Held without FILE_SHARE_DELETE, so the folder cannot be renamed or replaced while its
    // entry is checked and removed.
    const HANDLE handle =
        ::CreateFileW(folder.c_str(), FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_WRITE,
                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    handle_ = reinterpret_cast<std::intptr_t>(handle);
    error = handle == INVALID_HANDLE_VALUE ? lastError() : std::error_code{};
}

OpenFolder::~OpenFolder()
{
    if (isOpen()) {
        ::CloseHandle(asHandle(handle_));
    }
}

bool OpenFolder::isOpen() const
{
    return asHandle(handle_) != INVALID_HANDLE_VALUE;
}

EntryLookup OpenFolder::statEntry(const std::filesystem::path& name) const
{
    return lookupAt(folder_ / name);
}

std::error_code OpenFolder::removeEntry(const std::filesystem::path& name) const
{
    // DeleteFileW removes a file or a file link itself and refuses folders.
    if (!::DeleteFileW((folder_ / name).c_str())) {
        return lastError();
    }
    return {};
}

} // namespace vandrel::native
