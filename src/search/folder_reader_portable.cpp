#include "folder_reader.h"

#include <chrono>
#include <functional>

// Portable reader on std::filesystem, used when a POSIX build asks for it (Windows has a reader of
// its own, folder_reader_win32.cpp). std::filesystem offers no device or inode numbers, so folders
// and entries are identified by two independent hashes of their canonical path, which serves both
// the loop check and the identity check before deletion.
namespace vandrel::detail {
namespace fs = std::filesystem;
namespace {

std::uint64_t fnv1a(const NativeString& text)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const NativeChar c : text) {
        hash = (hash ^ static_cast<std::uint64_t>(c)) * 1099511628211ull;
    }
    return hash;
}

FolderKey keyOf(const fs::path& canonical)
{
    return {static_cast<std::uint64_t>(std::hash<NativeString>{}(canonical.native())),
            fnv1a(canonical.native())};
}

// Nanoseconds since the Unix epoch. Older libc++ (the NDK's) has no file_clock::to_sys; its file
// clock counts from the Unix epoch already.
template <class Clock, class Duration>
std::int64_t unixNanoseconds(std::chrono::time_point<Clock, Duration> time)
{
    using std::chrono::duration_cast;
    using std::chrono::nanoseconds;
    if constexpr (requires { Clock::to_sys(time); }) {
        return duration_cast<nanoseconds>(Clock::to_sys(time).time_since_epoch()).count();
    } else {
#ifndef _LIBCPP_VERSION
        static_assert(sizeof(Clock) == 0, "a file clock of unknown epoch");
#endif
        return duration_cast<nanoseconds>(time.time_since_epoch()).count();
    }
}

EntryKind kindOf(fs::file_type type)
{
    switch (type) {
    case fs::file_type::regular:
        return EntryKind::Regular;
    case fs::file_type::directory:
        return EntryKind::Directory;
    case fs::file_type::symlink:
        return EntryKind::Symlink;
    case fs::file_type::unknown:
    case fs::file_type::none:
        return EntryKind::Unknown;
    default:
        return EntryKind::Other;
    }
}

} // namespace

struct FolderReader::State {
    bool isOpen = false;
    fs::path folder;
    FolderKey key;
    fs::directory_iterator it;
    NativeString name;
    std::error_code error;
};

FolderReader::FolderReader() : state_(std::make_unique<State>()) {}

FolderReader::~FolderReader() = default;

std::error_code FolderReader::open(const NativeString& path)
{
    close(false);
    std::error_code error;
    if (path.empty()) {
        return std::make_error_code(std::errc::no_such_file_or_directory);
    }
    const fs::path folder(path);
    if (!fs::is_directory(folder, error)) {
        return error ? error : std::make_error_code(std::errc::not_a_directory);
    }
    const auto canonical = fs::canonical(folder, error);
    if (error) {
        return error;
    }
    fs::directory_iterator it(folder, error);
    if (error) {
        return error;
    }
    State& s = *state_;
    s.isOpen = true;
    s.folder = folder;
    s.key = keyOf(canonical);
    s.it = std::move(it);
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
    if (!s.isOpen || s.it == fs::directory_iterator{}) {
        return false;
    }
    s.name = s.it->path().filename().native();
    std::error_code error;
    kind = kindOf(s.it->symlink_status(error).type());
    if (error) {
        kind = EntryKind::Unknown;
    }
    name = s.name;
    s.it.increment(s.error);
    if (s.error) {
        s.it = fs::directory_iterator{};
    }
    return true;
}

std::error_code FolderReader::error() const
{
    return state_->error;
}

std::optional<EntryStatus> FolderReader::status(NativeView name, bool followLinks) const
{
    const fs::path entry = state_->folder / NativeString(name);
    std::error_code error;
    const auto st = followLinks ? fs::status(entry, error) : fs::symlink_status(entry, error);
    if (error || !fs::exists(st)) {
        return std::nullopt;
    }
    EntryStatus status;
    status.kind = kindOf(st.type());
    if (status.kind == EntryKind::Regular) {
        const auto size = fs::file_size(entry, error);
        status.size = error ? 0 : static_cast<std::int64_t>(size);
    }
    const auto written = fs::last_write_time(entry, error);
    if (!error) {
        status.identity.modifiedNs = unixNanoseconds(written);
    } else if (followLinks) {
        return std::nullopt;
    }
    const auto canonical =
        followLinks ? fs::canonical(entry, error)
                    : fs::weakly_canonical(entry.parent_path(), error) / entry.filename();
    if (error) {
        return std::nullopt;
    }
    const auto key = keyOf(canonical);
    status.identity.device = key.device;
    status.identity.inode = key.inode;
    status.identity.isDirectory = status.kind == EntryKind::Directory;
    return status;
}

void FolderReader::close(bool /*keepAsAnchor*/)
{
    State& s = *state_;
    s.isOpen = false;
    s.it = fs::directory_iterator{};
}

std::optional<std::uint64_t> threadWaits()
{
    return std::nullopt;
}

} // namespace vandrel::detail
