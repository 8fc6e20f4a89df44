#include "clearing/native_entry.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace vandrel::native {

namespace {

std::error_code lastError()
{
    return {static_cast<int>(::GetLastError()), std::system_category()};
}

HANDLE asHandle(std::intptr_t handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

std::intptr_t fromHandle(HANDLE handle)
{
    return reinterpret_cast<std::intptr_t>(handle);
}

} // namespace

EntryLookup statusOf(const std::filesystem::path& path, bool followLinks,
                     StatusCalls /*one kind of read here*/)
{
    EntryLookup lookup;
    EntryStatus status;
    lookup.error = detail::statusOfPath(path.native(), followLinks, status);
    if (!lookup.error) {
        lookup.status = status;
    }
    return lookup;
}

bool isMissing(const std::error_code& error)
{
    return error.category() == std::system_category() &&
           (error.value() == ERROR_FILE_NOT_FOUND || error.value() == ERROR_PATH_NOT_FOUND ||
            error.value() == ERROR_DIRECTORY);
}

OpenFolder::OpenFolder(const std::filesystem::path& folder, std::error_code& error)
    : m_handle(fromHandle(INVALID_HANDLE_VALUE)), m_folder(folder)
{
    // Held without FILE_SHARE_DELETE, so the folder cannot be renamed or replaced while its
    // entry is checked and removed. Links on the way are followed, as the search followed them.
    const HANDLE handle = ::CreateFileW(detail::extendedLengthPath(folder.native()).c_str(),
                                        FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    m_handle = fromHandle(handle);
    error = handle == INVALID_HANDLE_VALUE ? lastError() : std::error_code{};
}

OpenFolder::~OpenFolder()
{
    if (isOpen()) {
        ::CloseHandle(asHandle(m_handle));
    }
}

bool OpenFolder::isOpen() const
{
    return asHandle(m_handle) != INVALID_HANDLE_VALUE;
}

std::optional<FolderIdentity> OpenFolder::identity(std::error_code& error) const
{
    EntryStatus status;
    error = detail::statusOfHandle(asHandle(m_handle), status);
    if (error) {
        return std::nullopt;
    }
    if (status.kind != EntryKind::Directory) {
        error = std::error_code(ERROR_DIRECTORY, std::system_category());
        return std::nullopt;
    }
    return folderIdentityOf(status.identity);
}

OpenEntry::OpenEntry(const OpenFolder& folder, const std::filesystem::path& name,
                     StatusCalls /*one kind of read here*/)
    : m_folder(folder), m_name(name), m_handle(fromHandle(INVALID_HANDLE_VALUE))
{
    // The entry itself (a link or junction, not what it leads to), opened for deletion and
    // shared with nobody who would delete or rename it: the entry checked is the entry removed.
    const HANDLE handle = ::CreateFileW(
        detail::extendedLengthPath((folder.m_folder / name).native()).c_str(),
        DELETE | FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
        FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        m_lookup.error = lastError();
        return;
    }
    m_handle = fromHandle(handle);
    EntryStatus status;
    m_lookup.error = detail::statusOfHandle(handle, status);
    if (!m_lookup.error) {
        m_lookup.status = status;
    }
}

OpenEntry::~OpenEntry()
{
    if (asHandle(m_handle) != INVALID_HANDLE_VALUE) {
        ::CloseHandle(asHandle(m_handle));
    }
}

std::error_code OpenEntry::remove() const
{
    // Marked through the handle the identity was read from; the entry goes when it closes. A
    // read-only file refuses (ERROR_ACCESS_DENIED), as DeleteFileW would.
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = TRUE;
    if (!::SetFileInformationByHandle(asHandle(m_handle), FileDispositionInfo, &disposition,
                                      sizeof disposition)) {
        return lastError();
    }
    return {};
}

} // namespace vandrel::native
