// How the search walks: order across roots and links, loops, depth, and folders it cannot read.
#include "child_process.h"
#include "search/file_search.h"
#include "search/tree_walker.h"
#include "temp_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace vandrel {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::Clock;
using testing::TempTree;

const Clock::time_point kNow = Clock::time_point(1'893'456'000s);
const Clock::time_point kOld = kNow - std::chrono::hours(24 * 400);

std::vector<std::string> pathsOf(const SearchResult& result)
{
    std::vector<std::string> paths;
    for (const auto& file : result.files) {
        paths.push_back(file.path.native());
    }
    return paths;
}

// A stem and a number ("p3"), built by appending, since prepending a literal to a temporary string
// trips a false -Wrestrict in GCC 12 at -O3.
std::string numbered(std::string_view stem, int number)
{
    std::string name(stem);
    name += std::to_string(number);
    return name;
}

std::vector<std::string> sorted(std::vector<std::string> paths)
{
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Every walk runs with the calling thread reading alone and with reader threads ahead of it.
class TreeWalk : public ::testing::TestWithParam<ReadAhead> {};

INSTANTIATE_TEST_SUITE_P(Readers, TreeWalk,
                         ::testing::Values(ReadAhead{0, false}, ReadAhead{8, true}),
                         [](const auto& info) {
                             return "readers" + std::to_string(info.param.readers);
                         });

TEST_P(TreeWalk, RootsInGivenOrderAndMissingRootSkipped)
{
    TempTree tree;
    tree.file("Pictures/a.jpg", kOld);
    tree.file("Downloads/b.jpg", kOld);
    tree.file("Desktop/c.jpg", kOld);

    const auto result =
        searchFiles(Category::Photos,
                    {tree / "Desktop", tree / "Missing", tree / "Pictures", tree / "Downloads"},
                    kNow, nullptr, GetParam());

    EXPECT_EQ(pathsOf(result),
              (std::vector<std::string>{tree / "Desktop/c.jpg", tree / "Pictures/a.jpg",
                                        tree / "Downloads/b.jpg"}));
    ASSERT_EQ(result.stats.skipped.size(), 1u);
    EXPECT_EQ(result.stats.skipped[0].path, tree / "Missing");
    EXPECT_EQ(result.stats.skipped[0].error, std::errc::no_such_file_or_directory);
    EXPECT_EQ(accessDeniedLine(result.stats.skipped[0].path),
              "Erişim izni yok: " + (tree / "Missing").native());
}

TEST_P(TreeWalk, RootIsJoinedAsWrittenAndFileRootIsSkipped)
{
    TempTree tree;
    tree.file("Download/a.pdf", kOld);
    const auto file = tree.file("plain.pdf", kOld);

    const auto result =
        searchFiles(Category::Documents, {fs::path((tree / "Download").native() + "/"), file}, kNow,
                    nullptr, GetParam());

    EXPECT_EQ(pathsOf(result), std::vector<std::string>{(tree / "Download").native() + "/a.pdf"});
    ASSERT_EQ(result.stats.skipped.size(), 1u);
    EXPECT_EQ(result.stats.skipped[0].error, std::errc::not_a_directory);
}

TEST_P(TreeWalk, FolderContentsFollowTheFolderEntry)
{
    TempTree tree;
    tree.folder("r/album.jpg/inner.jpg/deep", kOld);
    tree.file("r/album.jpg/inner.jpg/deep/x.jpg", kOld);
    tree.folder("r/album.jpg/inner.jpg", kOld);
    tree.folder("r/album.jpg", kOld);
    tree.file("r/z.jpg", kOld);
    tree.file("r/a.jpg", kOld);

    const auto paths =
        pathsOf(searchFiles(Category::Photos, {tree / "r"}, kNow, nullptr, GetParam()));

    ASSERT_EQ(paths.size(), 5u);
    const auto album = std::find(paths.begin(), paths.end(), (tree / "r/album.jpg").native());
    ASSERT_NE(album, paths.end());
    ASSERT_LT(album + 2, paths.end());
    EXPECT_EQ(album[1], (tree / "r/album.jpg/inner.jpg").native());
    EXPECT_EQ(album[2], (tree / "r/album.jpg/inner.jpg/deep/x.jpg").native());
}

TEST_P(TreeWalk, FileReachedThroughLinkIsListedOncePerPath)
{
    TempTree tree;
    const auto real = tree.file("r/real/song.mp3", kOld);
    const auto viaLink = tree.link("r/link", "real");
    const auto fileLink = tree.link("r/other.mp3", real.string());

    const auto result =
        searchFiles(Category::Audio, {tree / "r", tree / "r/real"}, kNow, nullptr, GetParam());

    const auto paths = pathsOf(result);
    // The first root yields three paths in listing order, the second root the file again.
    ASSERT_EQ(paths.size(), 4u);
    EXPECT_EQ(sorted({paths[0], paths[1], paths[2]}),
              sorted({real.native(), (viaLink / "song.mp3").native(), fileLink.native()}));
    EXPECT_EQ(paths[3], real.native());
}

TEST_P(TreeWalk, BackLinksEndTheWalk)
{
    for (const int links : {1, 2}) {
        SCOPED_TRACE(links);
        TempTree tree;
        tree.file("r/top.pdf", kOld);
        tree.file("r/sub/low.pdf", kOld);
        tree.link("r/sub/a", "..");
        if (links == 2) {
            tree.link("r/sub/b", "..");
            tree.link("r/sub/c", "../sub");
        }

        const auto result =
            searchFiles(Category::Documents, {tree / "r"}, kNow, nullptr, GetParam());

        EXPECT_EQ(sorted(pathsOf(result)), sorted({tree / "r/top.pdf", tree / "r/sub/low.pdf"}));
        EXPECT_EQ(result.stats.loops, links == 1 ? 1u : 3u);
        // Each folder listed once: no link was entered, not even for a few rounds.
        EXPECT_EQ(result.stats.folders, 2u);
        EXPECT_EQ(result.stats.entries, links == 1 ? 4u : 6u);
    }
}

TEST_P(TreeWalk, CrossLinkedSiblingsAreWalkedUntilTheyMeetAnAncestor)
{
    TempTree tree;
    tree.file("r/x/a.pdf", kOld);
    tree.file("r/y/b.pdf", kOld);
    tree.link("r/x/toy", "../y");
    tree.link("r/y/tox", "../x");

    const auto result = searchFiles(Category::Documents, {tree / "r"}, kNow, nullptr, GetParam());

    EXPECT_EQ(sorted(pathsOf(result)), sorted({tree / "r/x/a.pdf", tree / "r/x/toy/b.pdf",
                                               tree / "r/y/b.pdf", tree / "r/y/tox/a.pdf"}));
    EXPECT_EQ(result.stats.loops, 2u);
}

// Builds root/d/d/.../d with `depth` levels and old.pdf at the bottom. Paths this deep exceed
// PATH_MAX, so everything goes through descriptors.
void buildChain(const fs::path& root, int depth)
{
    int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    for (int i = 0; i < depth; ++i) {
        ASSERT_EQ(::mkdirat(fd, "d", 0755), 0);
        const int child = ::openat(fd, "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(fd);
        ASSERT_GE(child, 0);
        fd = child;
    }
    const int file = ::openat(fd, "old.pdf", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(file, 0);
    ::close(file);
    const timespec times[2] = {{0, UTIME_OMIT}, {1'000'000'000, 0}};
    ASSERT_EQ(::utimensat(fd, "old.pdf", times, 0), 0);
    ::close(fd);
}

// Cuts a chain into pieces short enough for std::filesystem::remove_all.
void cutChain(const fs::path& root, int depth)
{
    constexpr int piece = 50;
    std::string steps;
    for (int i = 0; i < piece; ++i) {
        steps += i == 0 ? "d" : "/d";
    }
    const int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int i = 0; (i + 1) * piece < depth; ++i) {
        std::string from = i == 0 ? std::string("chain") : numbered("p", i);
        from += '/';
        from += steps;
        ::renameat(fd, from.c_str(), fd, numbered("p", i + 1).c_str());
    }
    ::close(fd);
}

TEST_P(TreeWalk, TenThousandLevelsWithFewDescriptors)
{
    constexpr int depth = 10'000;
    TempTree tree(testing::memoryBackedTemp());
    tree.folder("chain");
    buildChain(tree / "chain", depth);

    // A walk holding a descriptor per level would fail under this limit.
    const auto outcome = testing::runUnprivileged([&] {
        const rlimit limit{32, 32};
        ::setrlimit(RLIMIT_NOFILE, &limit);
        const auto result =
            searchFiles(Category::Documents, {tree / "chain"}, kNow, nullptr, GetParam());
        std::ostringstream out;
        out << result.files.size() << ' ' << result.stats.folders << ' '
            << result.stats.skipped.size() << ' '
            << (result.files.empty() ? 0 : result.files[0].path.native().size());
        return out.str();
    });

    cutChain(tree.root(), depth);
    ASSERT_TRUE(outcome.finished);
    const auto expectedLength = (tree / "chain").native().size() + depth * 2 + 8;
    EXPECT_EQ(outcome.output,
              "1 " + std::to_string(depth + 1) + " 0 " + std::to_string(expectedLength));
}

TEST_P(TreeWalk, UnreadableFoldersAreSkippedAndReported)
{
    TempTree tree;
    tree.file("r/a-open/ok.pdf", kOld);
    tree.file("r/b-locked/hidden.pdf", kOld);
    tree.file("r/c-listonly/seen.pdf", kOld);
    tree.file("r/c-listonly/sub/under.pdf", kOld);
    tree.file("locked-root/x.pdf", kOld);
    tree.file("r2/last.pdf", kOld);
    fs::permissions(tree / "r/b-locked", fs::perms::none);
    fs::permissions(tree / "locked-root", fs::perms::none);
    // Readable but not searchable: names can be listed, yet no status can be read below it.
    fs::permissions(tree / "r/c-listonly",
                    fs::perms::owner_read | fs::perms::others_read | fs::perms::group_read);

    const auto outcome = testing::runUnprivileged([&]() -> std::string {
        if (DIR* dir = ::opendir((tree / "r/b-locked").c_str())) {
            ::closedir(dir);
            return "SKIP";
        }
        const auto result =
            searchFiles(Category::Documents, {tree / "locked-root", tree / "r", tree / "r2"}, kNow,
                        nullptr, GetParam());
        std::ostringstream out;
        for (const auto& file : result.files) {
            out << "file " << file.path.native() << '\n';
        }
        for (const auto& skipped : result.stats.skipped) {
            out << "skipped " << skipped.path.native() << ' ' << skipped.error.value() << '\n';
        }
        return out.str();
    });

    ASSERT_TRUE(outcome.finished);
    if (outcome.output == "SKIP") {
        GTEST_SKIP() << "folder permissions do not apply here (privileges could not be dropped)";
    }
    std::vector<std::string> lines;
    std::istringstream in(outcome.output);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    EXPECT_EQ(
        sorted(lines),
        sorted({"file " + (tree / "r/a-open/ok.pdf").native(),
                "file " + (tree / "r2/last.pdf").native(),
                "skipped " + (tree / "locked-root").native() + " " + std::to_string(EACCES),
                "skipped " + (tree / "r/b-locked").native() + " " + std::to_string(EACCES),
                "skipped " + (tree / "r/c-listonly/sub").native() + " " + std::to_string(EACCES)}));
}

TEST_P(TreeWalk, NamesThatAreNotUtf8KeepTheirBytes)
{
    TempTree tree;
    tree.file("r/a\xff.jpg", kOld);
    tree.file("r/a\xfe.jpg", kOld);
    tree.file("r/\xc3\x28/b.jpg", kOld);

    const auto result = searchFiles(Category::Photos, {tree / "r"}, kNow, nullptr, GetParam());

    EXPECT_EQ(sorted(pathsOf(result)),
              sorted({tree / "r/a\xff.jpg", tree / "r/a\xfe.jpg", tree / "r/\xc3\x28/b.jpg"}));
}

TEST_P(TreeWalk, SurvivesEntriesVanishingDuringTheWalk)
{
    TempTree tree;
    for (int i = 0; i < 50; ++i) {
        tree.file(numbered("r/keep/k", i) + ".zip", kOld);
    }
    std::atomic<bool> stop{false};
    std::thread churn([&] {
        for (int round = 0; !stop; ++round) {
            const auto folder = tree / numbered("r/churn", round % 4);
            std::error_code error;
            fs::create_directories(folder / "sub", error);
            for (int i = 0; i < 20; ++i) {
                std::ofstream(folder / (numbered("f", i) + ".zip")).put('x');
                fs::create_symlink(folder / "sub", folder / (numbered("l", i) + ".zip"), error);
            }
            fs::remove_all(folder, error);
        }
    });

    for (int run = 0; run < 200; ++run) {
        const auto result =
            searchFiles(Category::Archives, {tree / "r"}, kNow, nullptr, GetParam());
        std::size_t kept = 0;
        for (const auto& file : result.files) {
            kept += file.path.parent_path() == tree / "r/keep";
            EXPECT_EQ(file.path.native().rfind((tree / "r/").native(), 0), 0u);
        }
        EXPECT_EQ(kept, 50u);
    }
    stop = true;
    churn.join();
}

// Folders whose listing needs several reads, on disk and in memory: none of their entries is lost.
TEST_P(TreeWalk, LargeFoldersAreListedWhole)
{
    for (const auto& base : {fs::temp_directory_path(), testing::memoryBackedTemp()}) {
        SCOPED_TRACE(base);
        TempTree tree(base);
        const std::string longName(200, 'n');
        std::vector<std::string> expected;
        for (int i = 0; i < 1500; ++i) {
            expected.push_back(tree.file("r/" + longName + std::to_string(i) + ".pdf", kOld));
        }

        const auto result =
            searchFiles(Category::Documents, {tree / "r"}, kNow, nullptr, GetParam());

        EXPECT_EQ(sorted(pathsOf(result)), sorted(expected));
        EXPECT_EQ(result.stats.entries, 1500u);
    }
}

TEST_P(TreeWalk, CancelledSearchStopsWithCancelledResult)
{
    TempTree tree;
    tree.file("r/a.pdf", kOld);
    const std::atomic<bool> cancel{true};

    const auto result = searchFiles(Category::Documents, {tree / "r"}, kNow, &cancel, GetParam());

    EXPECT_TRUE(result.cancelled);
    EXPECT_TRUE(result.files.empty());
    EXPECT_FALSE(
        searchFiles(Category::Documents, {tree / "r"}, kNow, nullptr, GetParam()).cancelled);
}

// Sleeps on every name it is offered, so that the walk waits and starts its readers, and cancels
// the walk after a number of names. Records the threads that call it; a call from any thread but
// the first holds until another thread is inside too, which proves that two folders are read at
// once (a walk that never overlaps reads would leave it to time out).
class SlowSelector final : public detail::EntrySelector {
public:
    SlowSelector(std::atomic<bool>& cancel, int cancelAfter)
        : m_cancel(cancel), m_cancelAfter(cancelAfter)
    {
    }

    bool nameMatches(detail::NativeView) const override
    {
        {
            std::unique_lock lock(m_mutex);
            m_threads.insert(std::this_thread::get_id());
            if (m_first == std::thread::id{}) {
                m_first = std::this_thread::get_id();
            }
            if (++m_inFlight > 1) {
                m_overlapped = true;
                m_overlap.notify_all();
            }
            if (std::this_thread::get_id() != m_first) {
                m_overlap.wait_for(lock, kOverlapDeadline, [this] { return m_overlapped; });
            }
        }
        if (m_cancel) {
            ++afterCancel;
        }
        std::this_thread::sleep_for(1ms);
        if (++m_calls == m_cancelAfter) {
            m_cancel = true;
        }
        const std::lock_guard lock(m_mutex);
        --m_inFlight;
        return false;
    }
    bool considers(detail::EntryKind) const override { return true; }
    bool passes(const detail::EntryStatus&) const override { return true; }

    std::size_t threads() const
    {
        const std::lock_guard lock(m_mutex);
        return m_threads.size();
    }
    bool overlapped() const
    {
        const std::lock_guard lock(m_mutex);
        return m_overlapped;
    }

    mutable std::atomic<int> afterCancel{0};

private:
    // Far beyond any scheduling delay: only a walk that reads one folder at a time waits it out.
    static constexpr auto kOverlapDeadline = 60s;

    std::atomic<bool>& m_cancel;
    const int m_cancelAfter;
    mutable std::atomic<int> m_calls{0};
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_overlap;
    mutable std::set<std::thread::id> m_threads;
    mutable std::thread::id m_first;
    mutable int m_inFlight = 0;
    mutable bool m_overlapped = false;
};

// Readers list several folders at once once the walk has had to wait (here for the selector), and
// once the walk is cancelled each of them looks at no more than the one entry it was on.
TEST(TreeWalkReaders, ReadInParallelAndStopOnCancel)
{
    TempTree tree;
    for (int folder = 0; folder < 40; ++folder) {
        for (int file = 0; file < 25; ++file) {
            tree.file("r/f" + std::to_string(folder) + "/n" + std::to_string(file), kOld);
        }
    }
    struct Case {
        ReadAhead readAhead;
        int cancelAfter;
    };
    for (const Case c : {Case{{0, false}, 0}, Case{{8, false}, 0}, Case{{8, true}, 100}}) {
        SCOPED_TRACE(::testing::Message()
                     << c.readAhead.readers << " readers, cancel after " << c.cancelAfter);
        std::atomic<bool> cancel{false};
        const SlowSelector selector(cancel, c.cancelAfter);
        detail::TreeWalker walker(selector, &cancel, c.readAhead, detail::systemStatusCalls());
        SearchResult result;

        const bool finished = walker.walk(tree / "r", result);

        EXPECT_EQ(finished, c.cancelAfter == 0);
        if (finished) {
            EXPECT_EQ(result.stats.folders, 41u);
            EXPECT_EQ(result.stats.entries, 1040u);
            if (c.readAhead.readers == 0) {
                EXPECT_EQ(selector.threads(), 1u);
            } else {
                EXPECT_GT(selector.threads(), 1u);
                EXPECT_TRUE(selector.overlapped());
            }
        } else {
            EXPECT_LT(result.stats.folders, 41u);
            EXPECT_LE(selector.afterCancel, static_cast<int>(c.readAhead.readers) + 1);
        }
    }
}

} // namespace
} // namespace vandrel
