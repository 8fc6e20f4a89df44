// What a search lists must be removable as listed: the identity the walker records has to match
// the one the deletion checks, for every kind of entry a search can hand over.
#include "clearing/safe_delete.h"
#include "search/file_search.h"
#include "temp_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace vandrel {
namespace {

using testing::entryExists;
using testing::TempTree;
using testing::writeFile;
#ifndef _WIN32
using testing::waitForANewTick;
#endif

TEST(SearchThenRemove, EveryListedEntryIsRemovedOrLeftAsTheDeletionRulesSay)
{
    TempTree fixture;
    const auto root = fixture / "Download";
    writeFile(root / "a.zip");
    writeFile(root / "deep/er/b.apk");
    writeFile(fixture / "elsewhere/target.zip");
    std::filesystem::create_directories(root / "folder.zip"); // folders count for archives
    std::vector<std::filesystem::path> listed{root / "a.zip", root / "deep/er/b.apk",
                                              root / "folder.zip"};
#ifndef _WIN32 // links and non-UTF-8 names cannot be made by the Windows build's library
    std::filesystem::create_symlink(fixture / "elsewhere/target.zip", root / "link.zip");
    // Found through a link to a folder: its folder is the one the link leads to.
    writeFile(fixture / "linked/c.zip");
    std::filesystem::create_directory_symlink(fixture / "linked", root / "shortcut");
    const auto odd = root / std::filesystem::path(std::string("odd\xff.zip"));
    writeFile(odd);
    listed.insert(listed.end(), {root / "link.zip", root / "shortcut/c.zip", odd});
#endif

    const SearchResult found = searchFiles(
        Category::Archives, {root}, std::chrono::system_clock::now() + std::chrono::hours(1));
    std::vector<std::filesystem::path> paths;
    for (const FoundFile& file : found.files) {
        paths.push_back(file.path);
    }
    std::sort(paths.begin(), paths.end());
    std::sort(listed.begin(), listed.end());
    ASSERT_EQ(paths, listed);

    const std::vector<RemoveResult> results = removeListedFiles(found.files);
    ASSERT_EQ(results.size(), found.files.size());
    for (std::size_t i = 0; i < results.size(); ++i) {
        EXPECT_TRUE(results[i].succeeded()) << found.files[i].path;
    }

    EXPECT_FALSE(entryExists(root / "a.zip"));
    EXPECT_FALSE(entryExists(root / "deep/er/b.apk"));
    EXPECT_FALSE(entryExists(root / "link.zip"));               // the link goes...
    EXPECT_TRUE(entryExists(fixture / "elsewhere/target.zip")); // ...its target stays
    EXPECT_TRUE(std::filesystem::is_directory(root / "folder.zip"));
#ifndef _WIN32
    EXPECT_FALSE(entryExists(odd));
    EXPECT_FALSE(entryExists(fixture / "linked/c.zip"));
    EXPECT_TRUE(entryExists(root / "shortcut"));
#endif
}

TEST(SearchThenRemove, AFileChangedAfterTheSearchIsLeftAlone)
{
    TempTree fixture;
    const auto root = fixture / "Download";
    writeFile(root / "kept.zip");
    const SearchResult found = searchFiles(
        Category::Archives, {root}, std::chrono::system_clock::now() + std::chrono::hours(1));
    ASSERT_EQ(found.files.size(), 1u);

    // Replaced by another file under the same name after the listing, one clock tick later as in
    // real use: within the same tick of a coarse clock the two could not be told apart. (NTFS file
    // ids carry a reuse count of their own.)
#ifndef _WIN32
    if (!waitForANewTick(root / "kept.zip")) {
        GTEST_SKIP() << testing::kNoNewTick;
    }
#endif
    std::filesystem::remove(root / "kept.zip");
    writeFile(root / "kept.zip", "new contents");

    const RemoveResult result = removeListedFile(found.files.front());
    EXPECT_EQ(result.outcome, RemoveOutcome::Changed);
    EXPECT_TRUE(entryExists(root / "kept.zip"));
}

} // namespace
} // namespace vandrel
