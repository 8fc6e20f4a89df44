#include "clearing/file_size.h"
#include "clearing/safe_delete.h"
#include "search/file_search.h"
#include "win_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace vandrel {
namespace {

using testing::Clock;
using testing::exists;
using testing::extendedLength;
using testing::WinFolder;

// A photo 5 folders of 60 characters deep: well past MAX_PATH (260).
std::wstring deepRelative()
{
    std::wstring relative;
    for (wchar_t level = L'1'; level <= L'5'; ++level) {
        relative += std::wstring(59, L'ç') + level + L'\\';
    }
    return relative + L"eski.jpg";
}

std::string skippedFolders(const SearchResult& result)
{
    std::string text;
    for (const auto& skipped : result.stats.skipped) {
        text += std::to_string(skipped.path.native().size()) +
                " characters: " + skipped.error.message() + "; ";
    }
    return text;
}

TEST(WindowsLongPath, ListedMeasuredAndRemovedThroughAnExtendedLengthRoot)
{
    const WinFolder dir;
    const std::wstring photo = dir.file(deepRelative(), Clock::now() - std::chrono::days(200), 7);
    ASSERT_GT(photo.size(), 260u);

    const std::wstring root = extendedLength(dir.path());
    const SearchResult found = searchFiles(Category::Photos, {root}, Clock::now());
    ASSERT_EQ(found.files.size(), 1u) << skippedFolders(found);
    EXPECT_EQ(found.files[0].path.native(), extendedLength(photo));
    EXPECT_EQ(fileSize(found.files[0].path), 7u);

    const RemoveResult removed = removeListedFile(found.files[0]);
    EXPECT_EQ(removed.outcome, RemoveOutcome::Removed) << removed.error.message();
    EXPECT_FALSE(exists(photo));
}

// A root in the plain form the user knows: folders past MAX_PATH are read in the extended form,
// while results keep the plain one, and the deletion reaches them all the same.
TEST(WindowsLongPath, PlainRootResultsKeepThePlainFormAndAreRemoved)
{
    const WinFolder dir;
    const std::wstring photo = dir.file(deepRelative(), Clock::now() - std::chrono::days(200), 7);
    ASSERT_GT(photo.size(), 260u);

    const SearchResult found = searchFiles(Category::Photos, {dir.path()}, Clock::now());
    ASSERT_EQ(found.files.size(), 1u) << skippedFolders(found);
    EXPECT_EQ(found.files[0].path.native(), photo);

    const RemoveResult removed = removeListedFile(found.files[0]);
    EXPECT_EQ(removed.outcome, RemoveOutcome::Removed) << removed.error.message();
    EXPECT_FALSE(exists(photo));
}

} // namespace
} // namespace vandrel
