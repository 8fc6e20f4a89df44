#include "clearing/native_entry.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vandrel::native {

namespace {

// Only looked up in and removed from: O_PATH needs no read permission on the folder.
#ifdef O_PATH
constexpr int kFolderAccess = O_PATH;
#else
constexpr int kFolderAccess = O_RDONLY;
#endif

std::error_code lastError()
{
    return {errno, std::system_category()};
}

EntryKind kindOf(mode_t mode)
{
    if (S_ISREG(mode)) {
        return EntryKind::File;
    }
    if (S_ISLNK(mode)) {
        return EntryKind::Symlink;
    }
    if (S_ISDIR(mode)) {
        return EntryKind::Directory;
    }
    return EntryKind::Special;
}

EntryStatus statusOf(const struct stat& info)
{
    EntryStatus status;
    status.identity.device = static_cast<std::uint64_t>(info.st_dev);
    status.identity.inode = static_cast<std::uint64_t>(info.st_ino);
    status.identity.modifiedNs = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 +
                                 static_cast<std::int64_t>(info.st_mtim.tv_nsec);
    status.identity.isDirectory = S_ISDIR(info.st_mode);
    status.kind = kindOf(info.st_mode);
    return status;
}

EntryLookup lookupAt(int folder, const char* name)
{
    struct stat info {};
    if (::fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW) != 0) {
        return {std::nullopt, lastError()};
    }
    return {statusOf(info), {}};
}

} // namespace

EntryLookup statNoFollow(const std::filesystem::path& path)
{
    return lookupAt(AT_FDCWD, path.c_str());
}

bool isMissing(const std::error_code& error)
{
    return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
}

OpenFolder::OpenFolder(const std::filesystem::path& folder, std::error_code& error)
    : handle_(::open(folder.c_str(), kFolderAccess | O_DIRECTORY | O_CLOEXEC)), folder_(folder)
{
    error = handle_ < 0 ? lastError() : std::error_code{};
}

OpenFolder::~OpenFolder()
{
    if (isOpen()) {
        ::close(static_cast<int>(handle_));
    }
}

bool OpenFolder::isOpen() const
{
    return handle_ >= 0;
}

EntryLookup OpenFolder::statEntry(const std::filesystem::path& name) const
{
    return lookupAt(static_cast<int>(handle_), name.c_str());
}

std::error_code OpenFolder::removeEntry(const std::filesystem::path& name) const
{
    // Flag 0: unlinkat refuses folders (EISDIR) rather than removing an empty one.
    if (::unlinkat(static_cast<int>(handle_), name.c_str(), 0) != 0) {
        return lastError();
    }
    return {};
}

} // namespace vandrel::native
