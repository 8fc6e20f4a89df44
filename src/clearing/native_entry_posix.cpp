#include "clearing/native_entry.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vandrel::native {

namespace {

// Only looked up in and removed from: O_PATH needs no read permission on the folder.
#ifdef O_PATH
constexpr int kFolderAccess = O_PATH | O_DIRECTORY | O_CLOEXEC;
#else
constexpr int kFolderAccess = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif

std::error_code lastError()
{
    return {errno, std::system_category()};
}

// Opens `folder` as the kernel resolves it, links on the way followed as the search followed
// them; the caller checks what was reached. A path of PATH_MAX bytes or more, which the kernel
// refuses in one piece, is opened one component at a time, each relative to the last.
int openFolder(const std::filesystem::path& folder)
{
    if (folder.native().size() < PATH_MAX) {
        return ::open(folder.c_str(), kFolderAccess);
    }
    int base = ::open(folder.is_absolute() ? "/" : ".", kFolderAccess);
    for (const auto& part : folder.relative_path()) {
        if (base < 0) {
            break;
        }
        if (part.empty()) {
            continue; // a trailing or doubled separator
        }
        const int next = ::openat(base, part.c_str(), kFolderAccess);
        const int saved = errno;
        ::close(base);
        errno = saved;
        base = next;
    }
    return base;
}

} // namespace

EntryLookup statusOf(const std::filesystem::path& path, bool followLinks, StatusCalls calls)
{
    EntryLookup lookup;
    lookup.status = detail::statusAt(AT_FDCWD, path.c_str(), followLinks, calls, lookup.error);
    return lookup;
}

bool isMissing(const std::error_code& error)
{
    return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
}

OpenFolder::OpenFolder(const std::filesystem::path& folder, std::error_code& error)
    : m_handle(openFolder(folder)), m_folder(folder)
{
    error = m_handle < 0 ? lastError() : std::error_code{};
}

OpenFolder::~OpenFolder()
{
    if (isOpen()) {
        ::close(static_cast<int>(m_handle));
    }
}

bool OpenFolder::isOpen() const
{
    return m_handle >= 0;
}

std::optional<FolderIdentity> OpenFolder::identity(std::error_code& error) const
{
    struct stat info {};
    if (::fstat(static_cast<int>(m_handle), &info) != 0) {
        error = lastError();
        return std::nullopt;
    }
    error.clear();
    return FolderIdentity{static_cast<std::uint64_t>(info.st_dev),
                          static_cast<std::uint64_t>(info.st_ino)};
}

OpenEntry::OpenEntry(const OpenFolder& folder, const std::filesystem::path& name, StatusCalls calls)
    : m_folder(folder), m_name(name)
{
    m_lookup.status = detail::statusAt(static_cast<int>(folder.m_handle), name.c_str(), false,
                                       calls, m_lookup.error);
}

OpenEntry::~OpenEntry() = default;

std::error_code OpenEntry::remove() const
{
    // POSIX has no "remove only if still this inode": an entry renamed over this name between
    // the check above and this call is removed in its place. That window (a microsecond or two)
    // stays; moving entries aside to narrow it would touch files the user did not tick.
    // Flag 0: unlinkat refuses folders (EISDIR) rather than removing an empty one.
    if (::unlinkat(static_cast<int>(m_folder.m_handle), m_name.c_str(), 0) != 0) {
        return lastError();
    }
    return {};
}

} // namespace vandrel::native
