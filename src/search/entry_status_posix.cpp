#include "entry_status.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#ifndef __GLIBC__
#include <linux/stat.h>
#endif

namespace vandrel::detail {
namespace {

int callStatx(int folder, const char* name, int flags, unsigned mask, struct statx* out)
{
#ifdef __GLIBC__
    return ::statx(folder, name, flags, mask, out);
#else
    return static_cast<int>(::syscall(SYS_statx, folder, name, flags, mask, out));
#endif
}

EntryKind kindFromMode(unsigned mode)
{
    if (S_ISREG(mode)) {
        return EntryKind::Regular;
    }
    if (S_ISDIR(mode)) {
        return EntryKind::Directory;
    }
    return S_ISLNK(mode) ? EntryKind::Symlink : EntryKind::Other;
}

std::int64_t nanoseconds(std::int64_t seconds, std::int64_t nanos)
{
    return seconds * 1'000'000'000 + nanos;
}

// A digest of the entry's file handle, which holds the inode generation on the file systems
// that export handles; 0 where there is none. Needs no privilege; the raw call keeps it free of
// C library versions.
std::uint64_t handleDigest(int folder, const char* name, bool followLinks)
{
    constexpr unsigned kMaxHandle = 128;
    struct {
        unsigned bytes;
        int type;
        unsigned char data[kMaxHandle];
    } handle{kMaxHandle, 0, {}};
    int mount = 0;
    if (::syscall(SYS_name_to_handle_at, folder, name, &handle, &mount,
                  followLinks ? AT_SYMLINK_FOLLOW : 0) != 0) {
        return 0;
    }
    std::uint64_t digest = 14695981039346656037ull ^ static_cast<unsigned>(handle.type);
    for (unsigned i = 0; i < handle.bytes && i < kMaxHandle; ++i) {
        digest = (digest ^ handle.data[i]) * 1099511628211ull;
    }
    return digest == 0 ? 1 : digest;
}

// Kernels before statx (4.11) and sandboxes that forbid it: the fields fstatat offers.
std::optional<EntryStatus> statusFromStat(int folder, const char* name, int flags,
                                          std::error_code& error)
{
    struct stat st {};
    if (::fstatat(folder, name, &st, flags) != 0) {
        error = {errno, std::generic_category()};
        return std::nullopt;
    }
    EntryStatus status;
    status.kind = kindFromMode(st.st_mode);
    status.size = static_cast<std::int64_t>(st.st_size);
    status.identity.device = static_cast<std::uint64_t>(st.st_dev);
    status.identity.inode = static_cast<std::uint64_t>(st.st_ino);
    status.identity.modifiedNs = nanoseconds(st.st_mtim.tv_sec, st.st_mtim.tv_nsec);
    status.identity.isDirectory = S_ISDIR(st.st_mode);
    return status;
}

} // namespace

std::optional<EntryStatus> statusAt(int folder, const char* name, bool followLinks,
                                    std::error_code& error)
{
    const int flags = followLinks ? 0 : AT_SYMLINK_NOFOLLOW;
    // statx reads the birth time in the same call, so the identity costs no extra call where the
    // file system keeps one.
    struct statx sx {};
    if (callStatx(folder, name, flags | AT_NO_AUTOMOUNT, STATX_BASIC_STATS | STATX_BTIME, &sx) !=
        0) {
        if (errno == ENOSYS || errno == EPERM) {
            return statusFromStat(folder, name, flags, error);
        }
        error = {errno, std::generic_category()};
        return std::nullopt;
    }
    error.clear();
    EntryStatus status;
    status.kind = kindFromMode(sx.stx_mode);
    status.size = static_cast<std::int64_t>(sx.stx_size);
    FileIdentity& id = status.identity;
    id.device = static_cast<std::uint64_t>(makedev(sx.stx_dev_major, sx.stx_dev_minor));
    id.inode = sx.stx_ino;
    id.modifiedNs = nanoseconds(sx.stx_mtime.tv_sec, sx.stx_mtime.tv_nsec);
    id.isDirectory = S_ISDIR(sx.stx_mode);
    if ((sx.stx_mask & STATX_BTIME) != 0) {
        id.bornNs = nanoseconds(sx.stx_btime.tv_sec, sx.stx_btime.tv_nsec);
    } else {
        id.generation = handleDigest(folder, name, followLinks);
    }
    return status;
}

} // namespace vandrel::detail
