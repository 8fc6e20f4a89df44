#include "search/entry_status.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstring>
#include <vector>

namespace vandrel::detail {
namespace {

// FILETIME counts 100 ns steps from 1601-01-01; FileIdentity counts nanoseconds from 1970.
constexpr std::int64_t kFiletimeAtUnixEpoch = 116'444'736'000'000'000;

std::error_code lastError()
{
    return {static_cast<int>(::GetLastError()), std::system_category()};
}

bool isSeparator(wchar_t c)
{
    return c == L'\\' || c == L'/';
}

// Joins `parts` below `prefix` with backslashes, dropping "." and letting ".." take back the
// part before it (never the drive or share itself), as Windows does for a plain path.
std::wstring normalised(std::wstring prefix, std::wstring_view rest)
{
    std::vector<std::wstring_view> parts;
    std::size_t start = 0;
    while (start <= rest.size()) {
        std::size_t end = start;
        while (end < rest.size() && !isSeparator(rest[end])) {
            ++end;
        }
        const std::wstring_view part = rest.substr(start, end - start);
        if (part == L"..") {
            if (!parts.empty()) {
                parts.pop_back();
            }
        } else if (!part.empty() && part != L".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            prefix.push_back(L'\\');
        }
        prefix.append(parts[i]);
    }
    if (!rest.empty() && isSeparator(rest.back()) && !parts.empty()) {
        prefix.push_back(L'\\');
    }
    return prefix;
}

} // namespace

StatusCalls systemStatusCalls()
{
    return {};
}

EntryStatus statusFromFacts(const NativeFacts& facts)
{
    const bool directory = (facts.attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    const bool link = (facts.attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
                      (facts.reparseTag == IO_REPARSE_TAG_SYMLINK ||
                       facts.reparseTag == IO_REPARSE_TAG_MOUNT_POINT);
    EntryStatus status;
    if (link) {
        status.kind = EntryKind::Symlink;
    } else if (directory) {
        status.kind = EntryKind::Directory;
    } else if ((facts.attributes & FILE_ATTRIBUTE_DEVICE) != 0) {
        status.kind = EntryKind::Other;
    } else {
        status.kind = EntryKind::Regular;
    }
    status.size = status.kind == EntryKind::Regular ? static_cast<std::int64_t>(facts.size) : 0;
    status.identity.device = facts.volume;
    status.identity.inode = facts.idLow;
    status.identity.inodeHigh = facts.idHigh;
    status.identity.modifiedNs = (facts.lastWriteTicks - kFiletimeAtUnixEpoch) * 100;
    status.identity.isDirectory = directory;
    return status;
}

std::error_code statusOfHandle(void* handle, EntryStatus& status)
{
    NativeFacts facts;
    FILE_BASIC_INFO basic{};
    FILE_STANDARD_INFO standard{};
    if (!::GetFileInformationByHandleEx(handle, FileBasicInfo, &basic, sizeof basic) ||
        !::GetFileInformationByHandleEx(handle, FileStandardInfo, &standard, sizeof standard)) {
        return lastError();
    }
    facts.attributes = basic.FileAttributes;
    facts.lastWriteTicks = basic.LastWriteTime.QuadPart;
    facts.size = static_cast<std::uint64_t>(standard.EndOfFile.QuadPart);
    if ((facts.attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        FILE_ATTRIBUTE_TAG_INFO tag{};
        if (!::GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &tag, sizeof tag)) {
            return lastError();
        }
        facts.reparseTag = tag.ReparseTag;
    }
    // The 128-bit id where the system offers it (ReFS needs all of it); the 64-bit index else.
    FILE_ID_INFO id{};
    if (::GetFileInformationByHandleEx(handle, FileIdInfo, &id, sizeof id)) {
        static_assert(sizeof id.FileId.Identifier == 16);
        std::memcpy(&facts.idLow, id.FileId.Identifier, 8);
        std::memcpy(&facts.idHigh, id.FileId.Identifier + 8, 8);
        facts.volume = id.VolumeSerialNumber;
    } else {
        BY_HANDLE_FILE_INFORMATION info{};
        if (!::GetFileInformationByHandle(handle, &info)) {
            return lastError();
        }
        facts.idLow = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
        facts.volume = info.dwVolumeSerialNumber;
    }
    status = statusFromFacts(facts);
    return {};
}

std::error_code statusOfPath(const std::wstring& path, bool followLinks, EntryStatus& status)
{
    // Attributes only, never data, so nothing blocks; folders need the backup flag.
    const DWORD flags =
        FILE_FLAG_BACKUP_SEMANTICS | (followLinks ? 0 : FILE_FLAG_OPEN_REPARSE_POINT);
    const HANDLE handle = ::CreateFileW(extendedLengthPath(path).c_str(), FILE_READ_ATTRIBUTES,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, flags, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return lastError();
    }
    const std::error_code error = statusOfHandle(handle, status);
    ::CloseHandle(handle);
    return error;
}

std::wstring extendedLengthPath(std::wstring_view path)
{
    const auto startsWith = [&](std::wstring_view prefix) {
        return path.size() >= prefix.size() && path.substr(0, prefix.size()) == prefix;
    };
    if (startsWith(LR"(\\?\)") || startsWith(LR"(\\.\)") || startsWith(LR"(\??\)")) {
        return std::wstring(path);
    }
    const bool drive =
        path.size() >= 3 && path[1] == L':' && isSeparator(path[2]) &&
        ((path[0] >= L'A' && path[0] <= L'Z') || (path[0] >= L'a' && path[0] <= L'z'));
    if (drive) {
        return normalised(std::wstring(LR"(\\?\)") + path[0] + L":\\", path.substr(3));
    }
    if (path.size() > 2 && isSeparator(path[0]) && isSeparator(path[1]) && !isSeparator(path[2])) {
        // \\server\share\rest: server and share stay, ".." never climbs above the share.
        const std::wstring_view rest = path.substr(2);
        std::size_t server = 0;
        while (server < rest.size() && !isSeparator(rest[server])) {
            ++server;
        }
        std::size_t share = server + 1;
        while (share < rest.size() && !isSeparator(rest[share])) {
            ++share;
        }
        if (server >= rest.size() || share == server + 1) {
            return std::wstring(path); // no share: nothing Windows could open
        }
        std::wstring prefix = LR"(\\?\UNC\)";
        prefix.append(rest.substr(0, server)).push_back(L'\\');
        prefix.append(rest.substr(server + 1, share - server - 1)).push_back(L'\\');
        return normalised(std::move(prefix), share < rest.size() ? rest.substr(share + 1) : L"");
    }
    return std::wstring(path); // relative, or rooted on the current drive: left to Windows
}

} // namespace vandrel::detail
