#include "folder_reader.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

// Windows reader. The MinGW runtime's directory listing copies the path into a MAX_PATH buffer
// and, for a longer path, lists another folder; FindFirstFileW takes `\\?\` paths of any length.
// Entries are identified by volume serial number, file index and 100 ns write time, exactly as
// the deletion checks them before removing a listed file.
namespace vandrel::detail {
namespace {

// FILETIME counts 100 ns steps from 1601-01-01; FileIdentity counts nanoseconds from 1970.
constexpr std::int64_t kFiletimeAtUnixEpoch = 116'444'736'000'000'000;

std::error_code lastError()
{
    return {static_cast<int>(::GetLastError()), std::system_category()};
}

bool isLink(DWORD attributes, DWORD reparseTag)
{
    return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
           (reparseTag == IO_REPARSE_TAG_SYMLINK || reparseTag == IO_REPARSE_TAG_MOUNT_POINT);
}

EntryKind kindOf(DWORD attributes, bool link)
{
    if (link) {
        return EntryKind::Symlink;
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return EntryKind::Directory;
    }
    return (attributes & FILE_ATTRIBUTE_DEVICE) != 0 ? EntryKind::Other : EntryKind::Regular;
}

bool isSeparator(NativeChar c)
{
    return c == L'\\' || c == L'/';
}

NativeString joined(const NativeString& folder, NativeView name)
{
    NativeString path = folder;
    if (!path.empty() && !isSeparator(path.back())) {
        path.push_back(L'\\');
    }
    path.append(name);
    return path;
}

// Status of the entry at `path`, read from a handle opened for attributes only (never for data,
// so nothing blocks). Without `followLinks` a link or junction reports itself.
std::error_code query(const NativeString& path, bool followLinks, EntryStatus& status)
{
    const DWORD flags =
        FILE_FLAG_BACKUP_SEMANTICS | (followLinks ? 0 : FILE_FLAG_OPEN_REPARSE_POINT);
    const HANDLE handle = ::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, flags, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return lastError();
    }
    BY_HANDLE_FILE_INFORMATION info{};
    const bool ok = ::GetFileInformationByHandle(handle, &info) != 0;
    const std::error_code error = ok ? std::error_code{} : lastError();
    ::CloseHandle(handle);
    if (!ok) {
        return error;
    }
    const bool reparse = (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    status.kind = kindOf(info.dwFileAttributes, !followLinks && reparse);
    status.size =
        status.kind == EntryKind::Regular
            ? static_cast<std::int64_t>((static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) |
                                        info.nFileSizeLow)
            : 0;
    const auto ticks = static_cast<std::int64_t>(
        (static_cast<std::uint64_t>(info.ftLastWriteTime.dwHighDateTime) << 32) |
        info.ftLastWriteTime.dwLowDateTime);
    status.identity.device = info.dwVolumeSerialNumber;
    status.identity.inode =
        (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    status.identity.modifiedNs = (ticks - kFiletimeAtUnixEpoch) * 100;
    status.identity.isDirectory = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    return {};
}

} // namespace

struct FolderReader::State {
    HANDLE find = INVALID_HANDLE_VALUE;
    WIN32_FIND_DATAW entry{};
    bool pending = false; // `entry` holds an entry not handed out yet
    NativeString folder;
    FolderKey key;
    NativeString name;
    std::error_code error;
};

FolderReader::FolderReader() : state_(std::make_unique<State>()) {}

FolderReader::~FolderReader()
{
    close(false);
}

std::error_code FolderReader::open(const NativeString& path)
{
    close(false);
    if (path.empty()) {
        return std::make_error_code(std::errc::no_such_file_or_directory);
    }
    EntryStatus folder;
    if (const auto error = query(path, true, folder)) {
        return error;
    }
    if (folder.kind != EntryKind::Directory) {
        return std::make_error_code(std::errc::not_a_directory);
    }
    State& s = *state_;
    s.find = ::FindFirstFileW(joined(path, L"*").c_str(), &s.entry);
    if (s.find == INVALID_HANDLE_VALUE) {
        // A drive's root folder lists no "." and "..", so an empty one has no entry at all.
        if (::GetLastError() != ERROR_FILE_NOT_FOUND) {
            return lastError();
        }
    }
    s.pending = s.find != INVALID_HANDLE_VALUE;
    s.folder = path;
    s.key = {folder.identity.device, folder.identity.inode};
    s.error.clear();
    return {};
}

FolderKey FolderReader::key() const
{
    return state_->key;
}

bool FolderReader::next(NativeView& name, EntryKind& kind)
{
    State& s = *state_;
    while (s.pending) {
        s.name = s.entry.cFileName;
        kind =
            kindOf(s.entry.dwFileAttributes, isLink(s.entry.dwFileAttributes, s.entry.dwReserved0));
        if (!::FindNextFileW(s.find, &s.entry)) {
            s.pending = false;
            if (::GetLastError() != ERROR_NO_MORE_FILES) {
                s.error = lastError();
            }
        }
        if (s.name != L"." && s.name != L"..") {
            name = s.name;
            return true;
        }
    }
    return false;
}

std::error_code FolderReader::error() const
{
    return state_->error;
}

std::optional<EntryStatus> FolderReader::status(NativeView name, bool followLinks) const
{
    EntryStatus status;
    if (query(joined(state_->folder, name), followLinks, status)) {
        return std::nullopt;
    }
    return status;
}

void FolderReader::close(bool /*keepAsAnchor*/)
{
    State& s = *state_;
    if (s.find != INVALID_HANDLE_VALUE) {
        ::FindClose(s.find);
        s.find = INVALID_HANDLE_VALUE;
    }
    s.pending = false;
}

std::optional<std::uint64_t> threadWaits()
{
    return std::nullopt;
}

} // namespace vandrel::detail
