#include "temp_tree.h"

#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace vandrel::testing {
namespace fs = std::filesystem;
namespace {

void check(bool ok, const std::string& what)
{
    if (!ok) {
        throw std::system_error(errno, std::generic_category(), what);
    }
}

void makeParents(const fs::path& path)
{
    fs::create_directories(path.parent_path());
}

} // namespace

TempTree::TempTree() : TempTree(fs::temp_directory_path()) {}

TempTree::TempTree(const fs::path& base)
{
    std::string pattern = (base / "vandrel-search-XXXXXX").string();
    check(::mkdtemp(pattern.data()) != nullptr, "mkdtemp");
    root_ = pattern;
    fs::permissions(root_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
}

TempTree::~TempTree()
{
    std::error_code error;
    // Restore access to folders a test locked, then remove everything.
    for (auto it = fs::recursive_directory_iterator(root_, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_directory(error) && !it->is_symlink(error)) {
            ::chmod(it->path().c_str(), 0755);
        }
    }
    fs::remove_all(root_, error);
}

fs::path memoryBackedTemp()
{
    const fs::path shm = "/dev/shm";
    return ::access(shm.c_str(), W_OK | X_OK) == 0 ? shm : fs::temp_directory_path();
}

void setModified(const fs::path& path, Clock::time_point modified)
{
    const auto ns =
        std::chrono::duration_cast<std::chrono::nanoseconds>(modified.time_since_epoch());
    const auto seconds = std::chrono::floor<std::chrono::seconds>(ns);
    timespec times[2];
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = static_cast<time_t>(seconds.count());
    times[1].tv_nsec = static_cast<long>((ns - seconds).count());
    check(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW) == 0, "utimensat");
}

fs::path TempTree::file(const std::string& relative, Clock::time_point modified,
                        std::int64_t size) const
{
    const auto path = root_ / relative;
    makeParents(path);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    check(fd >= 0, "create " + path.string());
    check(::ftruncate(fd, size) == 0, "ftruncate");
    ::close(fd);
    setModified(path, modified);
    return path;
}

fs::path TempTree::folder(const std::string& relative) const
{
    const auto path = root_ / relative;
    fs::create_directories(path);
    return path;
}

fs::path TempTree::folder(const std::string& relative, Clock::time_point modified) const
{
    const auto path = folder(relative);
    setModified(path, modified);
    return path;
}

fs::path TempTree::link(const std::string& relative, const std::string& target) const
{
    const auto path = root_ / relative;
    makeParents(path);
    fs::create_symlink(target, path);
    return path;
}

fs::path TempTree::fifo(const std::string& relative, Clock::time_point modified) const
{
    const auto path = root_ / relative;
    makeParents(path);
    check(::mkfifo(path.c_str(), 0644) == 0, "mkfifo");
    setModified(path, modified);
    return path;
}

} // namespace vandrel::testing
