// The benchmark's floor: a bare single-threaded walk with openat + getdents64, fstatat only for
// candidates (and links), following links with an ancestor check, printing matches like
// vandrel-scan. It holds one descriptor per level and handles no errors beyond skipping.
//
//   bare_walk documents|big-videos|photos NOW_SECONDS ROOT...
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <vector>

namespace {

enum class Mode { OldDocuments, BigVideos, Photos };

Mode mode;
std::int64_t halfYearAgoUs;
std::vector<std::pair<dev_t, ino_t>> ancestors;
std::string path;
// Like vandrel-scan, skip the getdents64 call that would only report the end, on file systems
// that fill the buffer to the end of the folder (the tree is on one of them or not at all).
bool wholeListings = false;
constexpr long kLargestRecord = (offsetof(dirent64, d_name) + 256 + 7) / 8 * 8;

bool endsWith(std::string_view name, std::string_view tail)
{
    return name.size() >= tail.size() && name.substr(name.size() - tail.size()) == tail;
}

bool candidate(std::string_view name)
{
    switch (mode) {
    case Mode::OldDocuments:
        return endsWith(name, ".pdf") || endsWith(name, ".docx") || endsWith(name, ".doc");
    case Mode::BigVideos:
    case Mode::Photos: {
        const auto dot = name.rfind('.');
        if (dot == std::string_view::npos || dot == 0) {
            return false;
        }
        const auto ext = name.substr(dot);
        return mode == Mode::Photos ? ext == ".jpg" || ext == ".png" || ext == ".jpeg"
                                    : ext == ".mp4" || ext == ".avi" || ext == ".mkv";
    }
    }
    return false;
}

bool passes(const struct stat& st)
{
    const std::int64_t us = st.st_mtim.tv_sec * 1'000'000LL + st.st_mtim.tv_nsec / 1000;
    switch (mode) {
    case Mode::OldDocuments:
    case Mode::Photos:
        return us <= halfYearAgoUs;
    case Mode::BigVideos:
        return S_ISREG(st.st_mode) && st.st_size > 209'715'200;
    }
    return false;
}

void emit()
{
    std::fwrite(path.data(), 1, path.size(), stdout);
    std::fputc('\n', stdout);
}

void walk(int fd)
{
    struct stat self {};
    fstat(fd, &self);
    for (const auto& [dev, ino] : ancestors) {
        if (dev == self.st_dev && ino == self.st_ino) {
            return;
        }
    }
    ancestors.emplace_back(self.st_dev, self.st_ino);
    const std::size_t length = path.size();
    char buffer[32768];
    for (;;) {
        const auto got = getdents64(fd, buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        for (long offset = 0; offset < got;) {
            const auto* entry = reinterpret_cast<const dirent64*>(buffer + offset);
            offset += entry->d_reclen;
            const char* name = entry->d_name;
            if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0))) {
                continue;
            }
            const bool match = candidate(name);
            bool folder = entry->d_type == DT_DIR;
            struct stat st {};
            bool statted = false;
            if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
                if (fstatat(fd, name, &st, 0) != 0) {
                    continue;
                }
                statted = true;
                folder = S_ISDIR(st.st_mode);
            }
            path.resize(length);
            path += '/';
            path += name;
            if (match && !(folder && mode == Mode::BigVideos)) {
                if (statted || fstatat(fd, name, &st, 0) == 0) {
                    if (passes(st)) {
                        emit();
                    }
                }
            }
            if (folder) {
                const int child = openat(fd, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                if (child >= 0) {
                    walk(child);
                    close(child);
                }
            }
        }
        if (wholeListings && got + kLargestRecord <= static_cast<long>(sizeof buffer)) {
            break;
        }
    }
    path.resize(length);
    ancestors.pop_back();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fputs("usage: bare_walk documents|big-videos|photos NOW_SECONDS ROOT...\n", stderr);
        return 2;
    }
    const std::string_view name = argv[1];
    mode = name == "documents"    ? Mode::OldDocuments
           : name == "big-videos" ? Mode::BigVideos
                                  : Mode::Photos;
    halfYearAgoUs = (std::stoll(argv[2]) - 15'552'000) * 1'000'000LL;
    static char out[1 << 16];
    std::setvbuf(stdout, out, _IOFBF, sizeof out);
    for (int i = 3; i < argc; ++i) {
        const int fd = open(argv[i], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            struct statfs fs {};
            const long type = fstatfs(fd, &fs) == 0 ? static_cast<long>(fs.f_type) : 0;
            wholeListings = type == 0xEF53 || type == 0x01021994 || type == 0x58465342 ||
                            type == 0x9123683E; // ext4, tmpfs, xfs, btrfs
            path = argv[i];
            walk(fd);
            close(fd);
        }
    }
    return 0;
}
