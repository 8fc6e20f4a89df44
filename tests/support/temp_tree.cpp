#include "temp_tree.h"

#include "listed_file.h"

#include <fstream>
#include <random>
#include <stdexcept>
#include <system_error>
#include <thread>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vandrel::testing {

namespace fs = std::filesystem;

namespace {

void makeParents(const fs::path& path)
{
    fs::create_directories(path.parent_path());
}

#ifndef _WIN32
void check(bool ok, const std::string& what)
{
    if (!ok) {
        throw std::system_error(errno, std::generic_category(), what);
    }
}
#endif

} // namespace

TempTree::TempTree() : TempTree(fs::temp_directory_path()) {}

TempTree::TempTree(const fs::path& base)
{
    // create_directory() is false when the name is taken: try another.
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 100 && m_root.empty(); ++attempt) {
        const fs::path candidate = base / ("vandrel-test-" + std::to_string(random()));
        if (fs::create_directory(candidate)) {
            m_root = candidate;
        }
    }
    if (m_root.empty()) {
        throw std::runtime_error("cannot make a temporary folder in " + base.string());
    }
    fs::permissions(m_root, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
}

TempTree::~TempTree()
{
    // Tests lock folders; give them back their permissions so that everything can go.
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(m_root, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_directory(error) && !it->is_symlink(error)) {
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
        }
    }
    fs::remove_all(m_root, error);
}

fs::path TempTree::folder(const std::string& relative) const
{
    const auto path = m_root / relative;
    fs::create_directories(path);
    return path;
}

fs::path TempTree::link(const std::string& relative, const std::string& target) const
{
    const auto path = m_root / relative;
    makeParents(path);
    fs::create_symlink(target, path);
    return path;
}

void writeFile(const fs::path& file, std::string_view contents)
{
    makeParents(file);
    std::ofstream out(file, std::ios::binary);
    out << contents;
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

bool entryExists(const fs::path& path)
{
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

FoundFile listed(const fs::path& path, detail::StatusCalls calls)
{
    return listedNow(path, calls).value();
}

#ifndef _WIN32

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

bool waitForANewTick(const fs::path& file)
{
    const FileIdentity old = identityOf(file).value();
    const fs::path probe = file.parent_path() / "probe";
    for (int attempt = 0; attempt < 1000; ++attempt) {
        writeFile(probe);
        const FileIdentity made = identityOf(probe).value();
        fs::remove(probe);
        if (made.bornNs != old.bornNs || made.generation != old.generation ||
            made.changedNs != old.changedNs) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

fs::path TempTree::file(const std::string& relative, Clock::time_point modified,
                        std::int64_t size) const
{
    const auto path = m_root / relative;
    makeParents(path);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    check(fd >= 0, "create " + path.string());
    check(::ftruncate(fd, size) == 0, "ftruncate");
    ::close(fd);
    setModified(path, modified);
    return path;
}

fs::path TempTree::folder(const std::string& relative, Clock::time_point modified) const
{
    const auto path = folder(relative);
    setModified(path, modified);
    return path;
}

fs::path TempTree::fifo(const std::string& relative, Clock::time_point modified) const
{
    const auto path = m_root / relative;
    makeParents(path);
    check(::mkfifo(path.c_str(), 0644) == 0, "mkfifo");
    setModified(path, modified);
    return path;
}

#endif

} // namespace vandrel::testing
