#include "folder_reader.h"

#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vandrel::detail {
namespace {

constexpr std::size_t kBufferSize = 32 * 1024;
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC;

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

EntryKind kindFromType(unsigned char type)
{
    switch (type) {
    case DT_REG:
        return EntryKind::Regular;
    case DT_DIR:
        return EntryKind::Directory;
    case DT_LNK:
        return EntryKind::Symlink;
    case DT_UNKNOWN:
        return EntryKind::Unknown;
    default:
        return EntryKind::Other;
    }
}

EntryKind kindFromMode(mode_t mode)
{
    if (S_ISREG(mode)) {
        return EntryKind::Regular;
    }
    if (S_ISDIR(mode)) {
        return EntryKind::Directory;
    }
    return S_ISLNK(mode) ? EntryKind::Symlink : EntryKind::Other;
}

// Resolves a path of PATH_MAX bytes or more, which the kernel refuses in one piece: each piece is
// resolved relative to the folder the previous one reached, with at most two descriptors open.
int openLongPath(const std::string& path, int flags)
{
    constexpr std::size_t limit = PATH_MAX - 1;
    int base = AT_FDCWD;
    std::size_t start = 0;
    std::string piece;
    while (path.size() - start > limit) {
        const auto cut = path.rfind('/', start + limit - 1);
        if (cut == std::string::npos || cut <= start) {
            if (base != AT_FDCWD) {
                ::close(base);
            }
            errno = ENAMETOOLONG;
            return -1;
        }
        piece.assign(path, start, cut - start);
        const int next = ::openat(base, piece.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        const int saved = errno;
        if (base != AT_FDCWD) {
            ::close(base);
        }
        if (next < 0) {
            errno = saved;
            return -1;
        }
        base = next;
        start = cut + 1;
    }
    piece.assign(path, start);
    const int fd = ::openat(base, piece.c_str(), flags);
    const int saved = errno;
    if (base != AT_FDCWD) {
        ::close(base);
    }
    errno = saved;
    return fd;
}

} // namespace

// Deep trees have paths the kernel refuses in one piece. Their folders are opened relative to an
// anchor, a path-only descriptor of the parent folder, which is kept while siblings and children
// are opened and re-resolved only when the walk moves elsewhere. So a walk holds at most the
// listed folder and the anchor, and resolving stays cheap at any depth.
class LongPathAnchor {
public:
    ~LongPathAnchor() { reset(-1, {}); }

    int open(const std::string& path)
    {
        const auto cut = path.rfind('/');
        if (cut == std::string::npos || cut == 0) {
            errno = ENAMETOOLONG;
            return -1;
        }
        const std::string_view parent(path.data(), cut);
        if (fd_ < 0 || parent != path_) {
            const int fd = resolve(path.substr(0, cut));
            if (fd < 0) {
                return -1;
            }
            reset(fd, path.substr(0, cut));
        }
        return ::openat(fd_, path.c_str() + cut + 1, kFolderFlags);
    }

private:
    int resolve(const std::string& parent) const
    {
        const bool below = fd_ >= 0 && parent.size() > path_.size() &&
                           parent.compare(0, path_.size(), path_) == 0 &&
                           parent[path_.size()] == '/' && parent.size() - path_.size() < PATH_MAX;
        if (below) {
            return ::openat(fd_, parent.c_str() + path_.size() + 1,
                            O_PATH | O_DIRECTORY | O_CLOEXEC);
        }
        return openLongPath(parent, O_PATH | O_DIRECTORY | O_CLOEXEC);
    }

    void reset(int fd, std::string path)
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = fd;
        path_ = std::move(path);
    }

    int fd_ = -1;
    std::string path_;
};

struct FolderReader::State {
    int fd = -1;
    LongPathAnchor anchor;
    FolderKey key;
    std::error_code error;
    std::unique_ptr<char[]> buffer = std::make_unique<char[]>(kBufferSize);
    long used = 0;
    long offset = 0;
};

FolderReader::FolderReader() : state_(std::make_unique<State>()) {}

FolderReader::~FolderReader()
{
    close();
}

std::error_code FolderReader::open(const NativeString& path)
{
    close();
    if (path.empty()) {
        return std::make_error_code(std::errc::no_such_file_or_directory);
    }
    const int fd =
        path.size() < PATH_MAX ? ::open(path.c_str(), kFolderFlags) : state_->anchor.open(path);
    if (fd < 0) {
        return lastError();
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const auto error = lastError();
        ::close(fd);
        return error;
    }
    state_->fd = fd;
    state_->key = {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
    state_->error.clear();
    state_->used = state_->offset = 0;
    return {};
}

FolderKey FolderReader::key() const
{
    return state_->key;
}

bool FolderReader::next(NativeView& name, EntryKind& kind)
{
    State& s = *state_;
    for (;;) {
        if (s.offset >= s.used) {
            const auto got = ::getdents64(s.fd, s.buffer.get(), kBufferSize);
            if (got <= 0) {
                if (got < 0) {
                    s.error = lastError();
                }
                return false;
            }
            s.used = got;
            s.offset = 0;
        }
        const auto* entry = reinterpret_cast<const dirent64*>(s.buffer.get() + s.offset);
        s.offset += entry->d_reclen;
        const char* n = entry->d_name;
        if (n[0] == '.' && (n[1] == '\0' || (n[1] == '.' && n[2] == '\0'))) {
            continue;
        }
        name = n;
        kind = kindFromType(entry->d_type);
        return true;
    }
}

std::error_code FolderReader::error() const
{
    return state_->error;
}

std::optional<EntryStatus> FolderReader::status(NativeView name, bool followLinks) const
{
    // `name` comes from next() and ends with the listing's NUL.
    struct stat st {};
    if (::fstatat(state_->fd, name.data(), &st, followLinks ? 0 : AT_SYMLINK_NOFOLLOW) != 0) {
        return std::nullopt;
    }
    EntryStatus status;
    status.kind = kindFromMode(st.st_mode);
    status.size = static_cast<std::int64_t>(st.st_size);
    status.identity.device = static_cast<std::uint64_t>(st.st_dev);
    status.identity.inode = static_cast<std::uint64_t>(st.st_ino);
    status.identity.modifiedNs =
        static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    status.identity.isDirectory = S_ISDIR(st.st_mode);
    return status;
}

void FolderReader::close()
{
    if (state_ && state_->fd >= 0) {
        ::close(state_->fd);
        state_->fd = -1;
    }
}

} // namespace vandrel::detail
