#include "clearing/safe_delete.h"

#include "listed_file.h"
#include "outcome_names.h"
#include "search/file_search.h"
#include "status_reads.h"
#include "temp_tree.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#ifndef _WIN32
#include "child_process.h"

#include <climits>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace vandrel {
namespace {

namespace fs = std::filesystem;
using detail::StatusCalls;
using testing::entryExists;
using testing::identityOf;
using testing::listed;
using testing::statusCallsOf;
using testing::StatusReads;
using testing::TempTree;
using testing::writeFile;
#ifndef _WIN32
using testing::waitForANewTick;
#endif

#ifndef _WIN32
// Moves the folder "inner" aside and puts a link to the folder "outside" in its place.
void swapInnerForALinkToOutside(const fs::path& dir)
{
    fs::rename(dir / "inner", dir / "moved");
    fs::create_directory_symlink(dir / "outside", dir / "inner");
}
#endif

// A listed file whose path then gets `suffix` ("/", "/." ...), which names no file of its folder.
std::function<FoundFile(const fs::path&, StatusCalls)> listedWithSuffix(const char* suffix)
{
    return [suffix](const fs::path& dir, StatusCalls calls) {
        writeFile(dir / "a.jpg");
        FoundFile file = listed(dir / "a.jpg", calls);
        file.path += suffix;
        return file;
    };
}

// One situation at deletion time: `arrange` builds the fixture, takes the listing and then
// changes the folder as the world might between listing and deletion.
struct RemovalCase {
    const char* name;
    std::function<FoundFile(const fs::path& dir, StatusCalls calls)> arrange;
    RemoveOutcome expected;
    std::vector<std::string> gone; // entries that must have disappeared, relative to the fixture
    std::vector<std::string> kept; // entries that must still be there
};

const RemovalCase kRemovalCases[] = {
    {"RegularFile",
     [](const fs::path& dir, StatusCalls calls) {
         writeFile(dir / "a.jpg");
         return listed(dir / "a.jpg", calls);
     },
     RemoveOutcome::Removed,
     {"a.jpg"},
     {}},
    {"EmptyFile",
     [](const fs::path& dir, StatusCalls calls) {
         writeFile(dir / "a.jpg", "");
         return listed(dir / "a.jpg", calls);
     },
     RemoveOutcome::Removed,
     {"a.jpg"},
     {}},
    {"GoneSinceListing",
     [](const fs::path& dir, StatusCalls calls) {
         writeFile(dir / "a.jpg");
         auto file = listed(dir / "a.jpg", calls);
         fs::remove(dir / "a.jpg");
         return file;
     },
     RemoveOutcome::Absent,
     {"a.jpg"},
     {}},
    {"ParentFolderGone",
     [](const fs::path& dir, StatusCalls calls) {
         writeFile(dir / "sub/a.jpg");
         auto file = listed(dir / "sub/a.jpg", calls);
         fs::remove_all(dir / "sub");
         return file;
     },
     RemoveOutcome::Absent,
     {"sub"},
     {}},
    {"ParentFolderNowAFile",
     [](const fs::path& dir, StatusCalls calls) {
         writeFile(dir / "sub/a.jpg");
         auto file = listed(dir / "sub/a.jpg", calls);
         fs::remove_all(dir / "sub");
         writeFile(dir / "sub");
         return file;
     },
     RemoveOutcome::Absent,
     {},
     {"sub"}},
    {"ReplacedByANewFile",
     [](const fs::path& dir, StatusCalls calls) {
         writeFile(dir / "a.jpg", "old");
         auto file = listed(dir / "a.jpg", calls);
         // Written beside and renamed over, so the new file surely has another inode.
         writeFile(dir / "a.jpg.new", "new");
         fs::rename(dir / "a.jpg.new", dir / "a.jpg");
         return file;
     },
     RemoveOutcome::Changed,
     {},
     {"a.jpg"}},
#ifndef _WIN32 // under Wine a file id is the host's inode number, which ext4 hands on
    {"RecreatedWithItsOldTimesRestored",
     [](const fs::path& dir, StatusCalls calls) {
         writeFile(dir / "a.jpg", "old");
         auto file = listed(dir / "a.jpg", calls);
         const auto written = fs::last_write_time(dir / "a.jpg");
         if (!waitForANewTick(dir / "a.jpg")) {
             []() { GTEST_SKIP() << testing::kNoNewTick; }();
         }
         // What `cp -p` or an archive tool does; the freed inode number is usually reused.
         fs::remove(dir / "a.jpg");
         writeFile(dir / "a.jpg", "new");
         fs::last_write_time(dir / "a.jpg", written);
         return file;
     },
     RemoveOutcome::Changed,
     {},
     {"a.jpg"}},
#endif
    {"ReplacedByAFolder",
     [](const fs::path& dir, StatusCalls calls) {
         writeFile(dir / "a.jpg");
         auto file = listed(dir / "a.jpg", calls);
         fs::remove(dir / "a.jpg");
         fs::create_directory(dir / "a.jpg");
         return file;
     },
     RemoveOutcome::Changed,
     {},
     {"a.jpg"}},
#ifndef _WIN32 // MinGW's std::filesystem cannot make links
    {"ReplacedByALinkToAnotherFile",
     [](const fs::path& dir, StatusCalls calls) {
         writeFile(dir / "a.jpg");
         writeFile(dir / "precious.jpg");
         auto file = listed(dir / "a.jpg", calls);
         fs::remove(dir / "a.jpg");
         fs::create_symlink(dir / "precious.jpg", dir / "a.jpg");
         return file;
     },
     RemoveOutcome::Changed,
     {},
     {"a.jpg", "precious.jpg"}},
#endif
    {"ModifiedSinceListing",
     [](const fs::path& dir, StatusCalls calls) {
         writeFile(dir / "a.jpg");
         auto file = listed(dir / "a.jpg", calls);
         fs::last_write_time(dir / "a.jpg",
                             fs::last_write_time(dir / "a.jpg") + std::chrono::seconds(1));
         return file;
     },
     RemoveOutcome::Changed,
     {},
     {"a.jpg"}},
#ifndef _WIN32 // MinGW's std::filesystem cannot make links
    {"ListedLinkRemovesTheLinkOnly",
     [](const fs::path& dir, StatusCalls calls) {
         writeFile(dir / "target.jpg");
         fs::create_symlink(dir / "target.jpg", dir / "link.jpg");
         return listed(dir / "link.jpg", calls);
     },
     RemoveOutcome::Removed,
     {"link.jpg"},
     {"target.jpg"}},
    {"ListedLinkToAFolderRemovesTheLinkOnly",
     [](const fs::path& dir, StatusCalls calls) {
         writeFile(dir / "folder/inside.jpg");
         fs::create_directory_symlink(dir / "folder", dir / "link");
         return listed(dir / "link", calls);
     },
     RemoveOutcome::Removed,
     {"link"},
     {"folder", "folder/inside.jpg"}},
    {"ListedDanglingLink",
     [](const fs::path& dir, StatusCalls calls) {
         fs::create_symlink(dir / "nowhere.jpg", dir / "link.jpg");
         return listed(dir / "link.jpg", calls);
     },
     RemoveOutcome::Removed,
     {"link.jpg"},
     {}},
    {"ParentSwappedForALink",
     [](const fs::path& dir, StatusCalls calls) {
         writeFile(dir / "inner/x.jpg");
         writeFile(dir / "outside/x.jpg");
         auto file = listed(dir / "inner/x.jpg", calls);
         swapInnerForALinkToOutside(dir);
         return file;
     },
     RemoveOutcome::Changed,
     {},
     {"outside/x.jpg", "moved/x.jpg"}},
    {"ParentSwappedForALinkToAnotherNameOfTheFile",
     [](const fs::path& dir, StatusCalls calls) {
         // The file itself is unchanged and reachable under the old path, through the link.
         writeFile(dir / "inner/x.jpg");
         fs::create_directory(dir / "outside");
         fs::create_hard_link(dir / "inner/x.jpg", dir / "outside/x.jpg");
         auto file = listed(dir / "inner/x.jpg", calls);
         swapInnerForALinkToOutside(dir);
         return file;
     },
     RemoveOutcome::Changed,
     {},
     {"outside/x.jpg", "moved/x.jpg"}},
#endif
    {"ListedEmptyFolder",
     [](const fs::path& dir, StatusCalls calls) {
         fs::create_directory(dir / "empty");
         return listed(dir / "empty", calls);
     },
     RemoveOutcome::NotAFile,
     {},
     {"empty"}},
    {"ListedFolderWithTrailingSeparator",
     [](const fs::path& dir, StatusCalls calls) {
         fs::create_directory(dir / "empty");
         return listed(dir / "empty/", calls);
     },
     RemoveOutcome::NotAFile,
     {},
     {"empty"}},
    {"FileNameWithTrailingSeparator",
     listedWithSuffix("/"),
     RemoveOutcome::NotAFile,
     {},
     {"a.jpg"}},
    {"FileNameWithTrailingDot", listedWithSuffix("/."), RemoveOutcome::NotAFile, {}, {"a.jpg"}},
    {"FileNameWithTrailingDotDot", listedWithSuffix("/.."), RemoveOutcome::NotAFile, {}, {"a.jpg"}},
#ifndef _WIN32 // names are bytes only on POSIX
    {"NonUtf8NameRemovesExactlyThatName",
     [](const fs::path& dir, StatusCalls calls) {
         writeFile(dir / "a\xff.jpg");
         writeFile(dir / "a\xfe.jpg");
         writeFile(dir / "a\xef\xbf\xbd.jpg"); // what a lossy decoding of both names gives
         return listed(dir / "a\xff.jpg", calls);
     },
     RemoveOutcome::Removed,
     {"a\xff.jpg"},
     {"a\xfe.jpg", "a\xef\xbf\xbd.jpg"}},
#endif
};

void PrintTo(const RemovalCase& situation, std::ostream* out)
{
    *out << situation.name;
}

class RemoveListedFile : public ::testing::TestWithParam<std::tuple<RemovalCase, StatusReads>> {};

TEST_P(RemoveListedFile, LeavesExactlyTheExpectedEntries)
{
    const auto& [situation, reads] = GetParam();
    const StatusCalls calls = statusCallsOf(reads);
    const TempTree dir;
    const FoundFile file = situation.arrange(dir.root(), calls);
    if (IsSkipped()) {
        return;
    }

    const RemoveResult result = removeListedFile(file, calls);

    EXPECT_EQ(result.outcome, situation.expected) << describe(result);
    EXPECT_EQ(result.succeeded(), situation.expected != RemoveOutcome::Changed &&
                                      situation.expected != RemoveOutcome::Failed);
    for (const auto& name : situation.gone) {
        EXPECT_FALSE(entryExists(dir / name)) << name << " should be gone";
    }
    for (const auto& name : situation.kept) {
        EXPECT_TRUE(entryExists(dir / name)) << name << " should still be there";
    }
}

INSTANTIATE_TEST_SUITE_P(Situations, RemoveListedFile,
                         ::testing::Combine(::testing::ValuesIn(kRemovalCases),
                                            ::testing::ValuesIn(testing::kStatusReads)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    ::testing::PrintToString(std::get<1>(info.param));
                         });

TEST(RemoveListedFiles, HandlesEachFileOnItsOwnInInputOrder)
{
    const TempTree dir;
    writeFile(dir / "one.jpg");
    writeFile(dir / "changed.jpg");
    writeFile(dir / "two.jpg");
    fs::create_directory(dir / "folder");
    const std::vector<FoundFile> files{listed(dir / "one.jpg"), listed(dir / "changed.jpg"),
                                       listed(dir / "folder"), listed(dir / "two.jpg"),
                                       listed(dir / "one.jpg")};
    fs::last_write_time(dir / "changed.jpg",
                        fs::last_write_time(dir / "changed.jpg") + std::chrono::seconds(1));

    std::size_t reported = 0; // each file once, whatever its outcome
    const auto results = removeListedFiles(files, [&] { ++reported; });

    ASSERT_EQ(results.size(), files.size());
    EXPECT_EQ(reported, files.size());
    EXPECT_EQ(results[0].outcome, RemoveOutcome::Removed);
    EXPECT_EQ(results[1].outcome, RemoveOutcome::Changed);
    EXPECT_EQ(results[2].outcome, RemoveOutcome::NotAFile);
    EXPECT_EQ(results[3].outcome, RemoveOutcome::Removed);
    EXPECT_EQ(results[4].outcome, RemoveOutcome::Absent); // listed twice: already removed
    EXPECT_FALSE(entryExists(dir / "two.jpg"));
    EXPECT_TRUE(entryExists(dir / "changed.jpg"));
    EXPECT_TRUE(entryExists(dir / "folder"));
}

// Every recorded field takes part: a file whose present state differs from the listing in any
// one of them is left alone.
TEST(RemoveListedFile, LeavesTheFileWhenAnyRecordedFieldDiffers)
{
    const std::pair<const char*, void (*)(FoundFile&)> changes[] = {
        {"device", [](FoundFile& f) { ++f.identity.device; }},
        {"inode", [](FoundFile& f) { ++f.identity.inode; }},
        {"inodeHigh", [](FoundFile& f) { ++f.identity.inodeHigh; }},
        {"modifiedNs", [](FoundFile& f) { ++f.identity.modifiedNs; }},
        {"bornNs", [](FoundFile& f) { ++f.identity.bornNs; }},
        {"generation", [](FoundFile& f) { ++f.identity.generation; }},
        {"changedNs", [](FoundFile& f) { ++f.identity.changedNs; }},
        {"isDirectory", [](FoundFile& f) { f.identity.isDirectory = true; }},
        {"parent device", [](FoundFile& f) { ++f.parent.device; }},
        {"parent inode", [](FoundFile& f) { ++f.parent.inode; }},
        {"parent inodeHigh", [](FoundFile& f) { ++f.parent.inodeHigh; }},
    };
    const TempTree dir;
    writeFile(dir / "a.jpg");
    for (const auto& [field, change] : changes) {
        SCOPED_TRACE(field);
        FoundFile file = listed(dir / "a.jpg");
        change(file);
        EXPECT_EQ(removeListedFile(file).outcome, RemoveOutcome::Changed);
        ASSERT_TRUE(entryExists(dir / "a.jpg"));
    }
    EXPECT_EQ(removeListedFile(listed(dir / "a.jpg")).outcome, RemoveOutcome::Removed);
}

class RemoveListedFilesReads : public ::testing::TestWithParam<StatusReads> {};

// Removing one name of a file changes what the other names report (link count, change time);
// every ticked name must still go in the same run, wherever they stand in the list.
TEST_P(RemoveListedFilesReads, RemovesEveryTickedNameOfAHardLinkedFile)
{
    const StatusCalls calls = statusCallsOf(GetParam());
    const TempTree dir;
    writeFile(dir / "a.jpg");
    writeFile(dir / "between.jpg");
    fs::create_directory(dir / "other");
    fs::create_hard_link(dir / "a.jpg", dir / "other/b.jpg");
    fs::create_hard_link(dir / "a.jpg", dir / "other/c.jpg");
    const std::vector<FoundFile> files{
        listed(dir / "a.jpg", calls), listed(dir / "between.jpg", calls),
        listed(dir / "other/b.jpg", calls), listed(dir / "other/c.jpg", calls)};

    std::size_t reported = 0; // the names removed at once after the first count too
    const auto results = removeListedFiles(
        files, [&] { ++reported; }, calls);

    ASSERT_EQ(results.size(), files.size());
    EXPECT_EQ(reported, files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(results[i].outcome, RemoveOutcome::Removed)
            << files[i].path << ": " << describe(results[i]);
        EXPECT_FALSE(entryExists(files[i].path)) << files[i].path;
    }
}

#ifndef _WIN32
// Whether the kernel keeps, for the file at `path`, a birth time or a file handle: something other
// than the status change time that tells it from a later file under its name. Asked of the kernel
// directly, so that what the deletion makes of it can be checked against it.
bool kernelTellsFilesApart(const fs::path& path)
{
    struct statx status {};
    if (::statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BTIME, &status) == 0 &&
        (status.stx_mask & STATX_BTIME) != 0) {
        return true;
    }
    struct {
        unsigned bytes;
        int type;
        unsigned char data[MAX_HANDLE_SZ];
    } handle{MAX_HANDLE_SZ, 0, {}};
    int mount = 0;
    return ::syscall(SYS_name_to_handle_at, AT_FDCWD, path.c_str(), &handle, &mount, 0) == 0;
}

// Only this run's own removals may move the status change time. With the reads of Android
// before API 30 the identity holds that time, so a hard-linked file that lost another name after
// the listing, outside the run, counts as changed and all its ticked names stay; the native
// reads tell the file by its birth time or file handle instead, and the names go.
TEST_P(RemoveListedFilesReads, LeavesTheNamesOfAFileChangedOutsideTheRun)
{
    const StatusCalls calls = statusCallsOf(GetParam());
    const TempTree dir;
    writeFile(dir / "a.jpg");
    const bool native = GetParam() == StatusReads::Native;
    if (native && !kernelTellsFilesApart(dir / "a.jpg")) {
        GTEST_SKIP() << "the temporary folder's file system keeps neither birth times nor file "
                        "handles";
    }
    fs::create_hard_link(dir / "a.jpg", dir / "b.jpg");
    fs::create_hard_link(dir / "a.jpg", dir / "unticked.jpg");
    const std::vector<FoundFile> files{listed(dir / "a.jpg", calls), listed(dir / "b.jpg", calls)};
    if (!waitForANewTick(dir / "a.jpg")) {
        GTEST_SKIP() << testing::kNoNewTick;
    }
    fs::remove(dir / "unticked.jpg");

    const auto results = removeListedFiles(files, {}, calls);

    const RemoveOutcome expected = native ? RemoveOutcome::Removed : RemoveOutcome::Changed;
    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(results[i].outcome, expected) << files[i].path << ": " << describe(results[i]);
        EXPECT_EQ(entryExists(files[i].path), !native) << files[i].path;
    }
}
#endif

INSTANTIATE_TEST_SUITE_P(Reads, RemoveListedFilesReads, ::testing::ValuesIn(testing::kStatusReads),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

#ifndef _WIN32
// A tree deeper than PATH_MAX, made and taken down one level at a time relative to the last,
// since no single call accepts such a path.
class DeepTree {
public:
    DeepTree(const fs::path& root, int levels) : m_path(root)
    {
        const std::string name(200, 'd');
        fs::create_directory(root);
        m_folders.push_back(::open(root.c_str(), O_DIRECTORY | O_CLOEXEC));
        for (int level = 0; level < levels && m_folders.back() >= 0; ++level) {
            ::mkdirat(m_folders.back(), name.c_str(), 0700);
            m_folders.push_back(::openat(m_folders.back(), name.c_str(), O_DIRECTORY | O_CLOEXEC));
            m_path /= name;
        }
    }
    ~DeepTree()
    {
        for (std::size_t i = m_folders.size(); i-- > 1;) {
            ::close(m_folders[i]);
            ::unlinkat(m_folders[i - 1], m_path.filename().c_str(), AT_REMOVEDIR);
            m_path = m_path.parent_path();
        }
        ::close(m_folders.front());
    }
    DeepTree(const DeepTree&) = delete;
    DeepTree& operator=(const DeepTree&) = delete;

    bool made() const { return m_folders.back() >= 0; }
    const fs::path& path() const { return m_path; }
    int deepest() const { return m_folders.back(); }

private:
    fs::path m_path;
    std::vector<int> m_folders;
};

TEST(RemoveListedFile, RemovesAFileDeeperThanPathMaxAsTheSearchListedIt)
{
    const TempTree dir;
    const DeepTree tree(dir / "root", 25);
    ASSERT_TRUE(tree.made());
    const int fd = ::openat(tree.deepest(), "deep.zip", O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ::close(fd);
    ASSERT_GT(tree.path().native().size(), static_cast<std::size_t>(PATH_MAX));

    const SearchResult found =
        searchFiles(Category::Archives, {dir / "root"},
                    std::chrono::system_clock::now() + std::chrono::hours(1));
    ASSERT_EQ(found.files.size(), 1u);
    EXPECT_EQ(found.files[0].path, tree.path() / "deep.zip");

    const RemoveResult result = removeListedFile(found.files[0]);

    EXPECT_EQ(result.outcome, RemoveOutcome::Removed) << describe(result);
    EXPECT_NE(::faccessat(tree.deepest(), "deep.zip", F_OK, AT_SYMLINK_NOFOLLOW), 0);
}
#endif

#ifndef _WIN32
TEST(RemoveListedFileSpecial, LeavesAListedFifoAloneWithoutBlocking)
{
    const TempTree dir;
    const fs::path fifo = dir / "pic.jpg";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const FoundFile file = listed(fifo);

    const auto answer = testing::runInChild([&] { return describe(removeListedFile(file)); },
                                            std::chrono::seconds(5));

    EXPECT_EQ(answer, "NotAFile") << "no answer means the call blocked on the FIFO";
    EXPECT_TRUE(entryExists(fifo));
}

// Whether a locked folder really refuses a new entry to this process.
bool refusesNewEntries(const fs::path& folder)
{
    const fs::path probe = folder / "probe";
    const int fd = ::open(probe.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) {
        return true;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return false;
}

TEST(RemoveListedFiles, ReportsAnUnremovableFileAndRemovesTheOthers)
{
    const TempTree dir;
    writeFile(dir / "open/a.jpg");
    writeFile(dir / "locked/b.jpg");
    writeFile(dir / "open/c.jpg");
    const std::vector<FoundFile> files{listed(dir / "open/a.jpg"), listed(dir / "locked/b.jpg"),
                                       listed(dir / "open/c.jpg")};
    if (::geteuid() == 0) {
        // The unprivileged child must reach the fixture and own its folders.
        fs::permissions(dir.root(), fs::perms::others_exec, fs::perm_options::add);
        ASSERT_EQ(::chown((dir / "open").c_str(), 65534, 65534), 0);
        ASSERT_EQ(::chown((dir / "locked").c_str(), 65534, 65534), 0);
    }
    fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec |
                                        fs::perms::group_read | fs::perms::group_exec |
                                        fs::perms::others_read | fs::perms::others_exec);

    const auto answer = testing::runInChild(
        [&] {
            if (auto problem = testing::dropRootPrivileges(); !problem.empty()) {
                return "skip: " + problem;
            }
            if (!refusesNewEntries(dir / "locked")) {
                return std::string("skip: a read-only folder still accepts changes here");
            }
            std::string outcomes;
            for (const auto& result : removeListedFiles(files)) {
                outcomes += describe(result) + " ";
            }
            return outcomes;
        },
        std::chrono::seconds(10));

    ASSERT_TRUE(answer.has_value()) << "the child did not finish";
    if (answer->starts_with("skip: ")) {
        GTEST_SKIP() << "UNREMOVABLE-FILE CASE NOT RUN, " << answer->substr(6);
    }
    EXPECT_EQ(*answer, "Removed Failed(" + std::to_string(EACCES) + ") Removed ");
    EXPECT_FALSE(entryExists(dir / "open/a.jpg"));
    EXPECT_TRUE(entryExists(dir / "locked/b.jpg"));
    EXPECT_FALSE(entryExists(dir / "open/c.jpg"));
}
#endif

} // namespace
} // namespace vandrel
