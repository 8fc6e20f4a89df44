#include "clearing/safe_delete.h"

#include "outcome_names.h"
#include "temp_tree.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#ifndef _WIN32
#include "child_process.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vandrel {
namespace {

namespace fs = std::filesystem;
using testing::entryExists;
using testing::listed;
using testing::TempTree;
using testing::writeFile;

// One situation at deletion time: `arrange` builds the fixture, takes the listing and then
// changes the folder as the world might between listing and deletion.
struct RemovalCase {
    const char* name;
    std::function<FoundFile(const fs::path& dir)> arrange;
    RemoveOutcome expected;
    std::vector<std::string> gone; // entries that must have disappeared, relative to the fixture
    std::vector<std::string> kept; // entries that must still be there
};

const RemovalCase kRemovalCases[] = {
    {"RegularFile",
     [](const fs::path& dir) {
         writeFile(dir / "a.jpg");
         return listed(dir / "a.jpg");
     },
     RemoveOutcome::Removed,
     {"a.jpg"},
     {}},
    {"EmptyFile",
     [](const fs::path& dir) {
         writeFile(dir / "a.jpg", "");
         return listed(dir / "a.jpg");
     },
     RemoveOutcome::Removed,
     {"a.jpg"},
     {}},
    {"GoneSinceListing",
     [](const fs::path& dir) {
         writeFile(dir / "a.jpg");
         auto file = listed(dir / "a.jpg");
         fs::remove(dir / "a.jpg");
         return file;
     },
     RemoveOutcome::Absent,
     {"a.jpg"},
     {}},
    {"ParentFolderGone",
     [](const fs::path& dir) {
         writeFile(dir / "sub/a.jpg");
         auto file = listed(dir / "sub/a.jpg");
         fs::remove_all(dir / "sub");
         return file;
     },
     RemoveOutcome::Absent,
     {"sub"},
     {}},
    {"ParentFolderNowAFile",
     [](const fs::path& dir) {
         writeFile(dir / "sub/a.jpg");
         auto file = listed(dir / "sub/a.jpg");
         fs::remove_all(dir / "sub");
         writeFile(dir / "sub");
         return file;
     },
     RemoveOutcome::Absent,
     {},
     {"sub"}},
    {"ReplacedByANewFile",
     [](const fs::path& dir) {
         writeFile(dir / "a.jpg", "old");
         auto file = listed(dir / "a.jpg");
         // Written beside and renamed over, so the new file surely has another inode.
         writeFile(dir / "a.jpg.new", "new");
         fs::rename(dir / "a.jpg.new", dir / "a.jpg");
         return file;
     },
     RemoveOutcome::Changed,
     {},
     {"a.jpg"}},
    {"ReplacedByAFolder",
     [](const fs::path& dir) {
         writeFile(dir / "a.jpg");
         auto file = listed(dir / "a.jpg");
         fs::remove(dir / "a.jpg");
         fs::create_directory(dir / "a.jpg");
         return file;
     },
     RemoveOutcome::Changed,
     {},
     {"a.jpg"}},
#ifndef _WIN32 // MinGW's std::filesystem cannot make links
    {"ReplacedByALinkToAnotherFile",
     [](const fs::path& dir) {
         writeFile(dir / "a.jpg");
         writeFile(dir / "precious.jpg");
         auto file = listed(dir / "a.jpg");
         fs::remove(dir / "a.jpg");
         fs::create_symlink(dir / "precious.jpg", dir / "a.jpg");
         return file;
     },
     RemoveOutcome::Changed,
     {},
     {"a.jpg", "precious.jpg"}},
#endif
    {"ModifiedSinceListing",
     [](const fs::path& dir) {
         writeFile(dir / "a.jpg");
         auto file = listed(dir / "a.jpg");
         fs::last_write_time(dir / "a.jpg",
                             fs::last_write_time(dir / "a.jpg") + std::chrono::seconds(1));
         return file;
     },
     RemoveOutcome::Changed,
     {},
     {"a.jpg"}},
#ifndef _WIN32 // MinGW's std::filesystem cannot make links
    {"ListedLinkRemovesTheLinkOnly",
     [](const fs::path& dir) {
         writeFile(dir / "target.jpg");
         fs::create_symlink(dir / "target.jpg", dir / "link.jpg");
         return listed(dir / "link.jpg");
     },
     RemoveOutcome::Removed,
     {"link.jpg"},
     {"target.jpg"}},
    {"ListedLinkToAFolderRemovesTheLinkOnly",
     [](const fs::path& dir) {
         writeFile(dir / "folder/inside.jpg");
         fs::create_directory_symlink(dir / "folder", dir / "link");
         return listed(dir / "link");
     },
     RemoveOutcome::Removed,
     {"link"},
     {"folder", "folder/inside.jpg"}},
    {"ListedDanglingLink",
     [](const fs::path& dir) {
         fs::create_symlink(dir / "nowhere.jpg", dir / "link.jpg");
         return listed(dir / "link.jpg");
     },
     RemoveOutcome::Removed,
     {"link.jpg"},
     {}},
    {"ParentSwappedForALink",
     [](const fs::path& dir) {
         writeFile(dir / "inner/x.jpg");
         writeFile(dir / "outside/x.jpg");
         auto file = listed(dir / "inner/x.jpg");
         fs::rename(dir / "inner", dir / "moved");
         fs::create_directory_symlink(dir / "outside", dir / "inner");
         return file;
     },
     RemoveOutcome::Changed,
     {},
     {"outside/x.jpg", "moved/x.jpg"}},
#endif
    {"ListedEmptyFolder",
     [](const fs::path& dir) {
         fs::create_directory(dir / "empty");
         return listed(dir / "empty");
     },
     RemoveOutcome::NotAFile,
     {},
     {"empty"}},
    {"ListedFolderWithTrailingSeparator",
     [](const fs::path& dir) {
         fs::create_directory(dir / "empty");
         return listed(dir / "empty/");
     },
     RemoveOutcome::NotAFile,
     {},
     {"empty"}},
#ifndef _WIN32 // names are bytes only on POSIX
    {"NonUtf8NameRemovesExactlyThatName",
     [](const fs::path& dir) {
         writeFile(dir / "a\xff.jpg");
         writeFile(dir / "a\xfe.jpg");
         writeFile(dir / "a\xef\xbf\xbd.jpg"); // what a lossy decoding of both names gives
         return listed(dir / "a\xff.jpg");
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

class RemoveListedFile : public ::testing::TestWithParam<RemovalCase> {};

TEST_P(RemoveListedFile, LeavesExactlyTheExpectedEntries)
{
    const RemovalCase& situation = GetParam();
    const TempTree dir;
    const FoundFile file = situation.arrange(dir.root());

    const RemoveResult result = removeListedFile(file);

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

INSTANTIATE_TEST_SUITE_P(Situations, RemoveListedFile, ::testing::ValuesIn(kRemovalCases),
                         [](const auto& info) { return std::string(info.param.name); });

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

    const auto results = removeListedFiles(files);

    ASSERT_EQ(results.size(), files.size());
    EXPECT_EQ(results[0].outcome, RemoveOutcome::Removed);
    EXPECT_EQ(results[1].outcome, RemoveOutcome::Changed);
    EXPECT_EQ(results[2].outcome, RemoveOutcome::NotAFile);
    EXPECT_EQ(results[3].outcome, RemoveOutcome::Removed);
    EXPECT_EQ(results[4].outcome, RemoveOutcome::Absent); // listed twice: already removed
    EXPECT_FALSE(entryExists(dir / "two.jpg"));
    EXPECT_TRUE(entryExists(dir / "changed.jpg"));
    EXPECT_TRUE(entryExists(dir / "folder"));
}

TEST(RemoveListedFiles, LeavesEverythingAloneOnceCancelled)
{
    const TempTree dir;
    writeFile(dir / "a.jpg");
    writeFile(dir / "b.jpg");
    const std::vector<FoundFile> files{listed(dir / "a.jpg"), listed(dir / "b.jpg")};
    const std::atomic<bool> cancel{true};

    const auto results = removeListedFiles(files, &cancel);

    ASSERT_EQ(results.size(), 2u);
    for (const auto& result : results) {
        EXPECT_EQ(result.outcome, RemoveOutcome::Failed);
        EXPECT_EQ(result.error, std::errc::operation_canceled);
    }
    EXPECT_TRUE(entryExists(dir / "a.jpg"));
    EXPECT_TRUE(entryExists(dir / "b.jpg"));
}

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
