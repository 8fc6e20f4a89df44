#include "search/folder_reader.h"

#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/vfs.h>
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

// Fills `buffer` with the next records of the folder's listing; the byte count, 0 at the end.
// Android's C library keeps the call to itself, so there it is made raw, as glibc makes it.
long readListing(int fd, char* buffer, std::size_t size)
{
#ifdef __GLIBC__
    return ::getdents64(fd, buffer, size);
#else
    return ::syscall(SYS_getdents64, fd, buffer, size);
#endif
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

// Opening a folder by its full path makes the kernel walk every component again. The reader keeps
// one more descriptor, the anchor: the last listed folder that has subfolders, so its children
// are opened relative to it. Paths too long for the kernel are opened relative to an anchor on
// their parent. The reader thus holds at most two descriptors, whatever the depth.
class ParentAnchor {
public:
    ~ParentAnchor() { reset(-1, {}); }

    int open(const std::string& path)
    {
        if (const char* name = childName(path)) {
            return ::openat(m_fd, name, kFolderFlags);
        }
        if (path.size() < PATH_MAX) {
            return ::open(path.c_str(), kFolderFlags);
        }
        const auto cut = path.rfind('/');
        if (cut == std::string::npos || cut == 0) {
            errno = ENAMETOOLONG;
            return -1;
        }
        std::string parent = path.substr(0, cut);
        const char* below = m_fd >= 0 ? relativeTo(parent) : nullptr;
        const int fd = below && std::strlen(below) < PATH_MAX
                           ? ::openat(m_fd, below, O_PATH | O_DIRECTORY | O_CLOEXEC)
                           : openLongPath(parent, O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            return -1;
        }
        reset(fd, std::move(parent));
        return ::openat(m_fd, path.c_str() + cut + 1, kFolderFlags);
    }

    // Takes over `fd`, the folder at `path`.
    void reset(int fd, std::string path)
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
        m_fd = fd;
        m_path = std::move(path);
    }

private:
    // The part of `path` below the anchor, or null when the anchor is not above it.
    const char* relativeTo(const std::string& path) const
    {
        if (path.size() <= m_path.size() || path.compare(0, m_path.size(), m_path) != 0) {
            return nullptr;
        }
        const char* rest = path.c_str() + m_path.size();
        if (m_path.back() != '/') {
            if (*rest != '/') {
                return nullptr;
            }
            ++rest;
        }
        return *rest != '\0' && *rest != '/' ? rest : nullptr;
    }

    // The last component of `path` when the anchor is its parent folder.
    const char* childName(const std::string& path) const
    {
        const char* rest = m_fd >= 0 ? relativeTo(path) : nullptr;
        return rest && std::strchr(rest, '/') == nullptr ? rest : nullptr;
    }

    int m_fd = -1;
    std::string m_path;
};

// Local file systems whose listing fills the caller's buffer until the folder ends, so a read that
// leaves room for the longest entry was the last one. On these the reader skips the extra
// getdents64 call that would only report the end (one call in two, in typical trees).
bool fillsBufferToTheEnd(int fd)
{
    constexpr long ext4 = 0xEF53;
    constexpr long tmpfs = 0x01021994;
    constexpr long xfs = 0x58465342;
    constexpr long btrfs = 0x9123683E;
    struct statfs fs {};
    if (::fstatfs(fd, &fs) != 0) {
        return false;
    }
    const long type = static_cast<long>(fs.f_type);
    return type == ext4 || type == tmpfs || type == xfs || type == btrfs;
}

// The largest record getdents64 can return: header, a 255-byte name and its NUL, 8-aligned.
constexpr long kLargestRecord = (offsetof(dirent64, d_name) + 256 + 7) / 8 * 8;

} // namespace

struct FolderReader::State {
    StatusCalls calls;
    int fd = -1;
    ParentAnchor anchor;
    std::string path;
    FolderKey key;
    std::error_code error;
    std::unique_ptr<char[]> buffer = std::make_unique<char[]>(kBufferSize);
    long used = 0;
    long offset = 0;
    bool lastRead = false;
    // Whether the device of the open folder lists to the end in one filled buffer; asked once per
    // device change, since folders of one device share the file system.
    std::uint64_t device = ~std::uint64_t{0};
    bool wholeListings = false;
};

FolderReader::FolderReader(StatusCalls calls) : m_state(std::make_unique<State>())
{
    m_state->calls = calls;
}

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
    const int fd = m_state->anchor.open(path);
    if (fd < 0) {
        return lastError();
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const auto error = lastError();
        ::close(fd);
        return error;
    }
    m_state->fd = fd;
    m_state->path = path;
    m_state->key = {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
    if (m_state->key.device != m_state->device) {
        m_state->device = m_state->key.device;
        m_state->wholeListings = fillsBufferToTheEnd(fd);
    }
    m_state->error.clear();
    m_state->used = m_state->offset = 0;
    m_state->lastRead = false;
    return {};
}

FolderKey FolderReader::key() const
{
    return m_state->key;
}

bool FolderReader::next(NativeView& name, EntryKind& kind)
{
    State& s = *m_state;
    for (;;) {
        if (s.offset >= s.used) {
            if (s.lastRead) {
                return false;
            }
            const long got = readListing(s.fd, s.buffer.get(), kBufferSize);
            if (got <= 0) {
                if (got < 0) {
                    s.error = lastError();
                }
                return false;
            }
            s.used = got;
            s.offset = 0;
            s.lastRead = s.wholeListings && got + kLargestRecord <= static_cast<long>(kBufferSize);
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
    return m_state->error;
}

std::optional<EntryStatus> FolderReader::status(NativeView name, bool followLinks) const
{
    // `name` comes from next() and ends with the listing's NUL.
    std::error_code error;
    return statusAt(m_state->fd, name.data(), followLinks, m_state->calls, error);
}

void FolderReader::close(bool keepAsAnchor)
{
    State& s = *m_state;
    if (s.fd < 0) {
        return;
    }
    if (keepAsAnchor) {
        s.anchor.reset(s.fd, s.path);
    } else {
        ::close(s.fd);
    }
    s.fd = -1;
}

std::optional<std::uint64_t> threadWaits()
{
    // Voluntary context switches: a thread that only lists folders gives up the processor when
    // it waits for a read, not when it is merely preempted.
    struct rusage usage {};
    if (::getrusage(RUSAGE_THREAD, &usage) != 0) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(usage.ru_nvcsw);
}

} // namespace vandrel::detail
