#include "clearing/safe_delete.h"
#include "file_search.h"
#include "win_folder.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <map>
#include <string>

namespace vandrel {
namespace {

using testing::Clock;
using testing::exists;
using testing::WinFolder;

// What the clearing screen does with a search's results: each listed file removed on its own.
std::map<std::wstring, RemoveResult> removeFound(const SearchResult& found)
{
    const auto results = removeListedFiles(found.files);
    std::map<std::wstring, RemoveResult> byPath;
    for (std::size_t i = 0; i < results.size(); ++i) {
        byPath[found.files[i].path.native()] = results[i];
    }
    return byPath;
}

TEST(WindowsDeletion, RemovesWhatTheSearchListedAndReportsAReadOnlyFile)
{
    const WinFolder dir;
    const auto old = Clock::now() - std::chrono::days(200);
    const std::wstring plain = dir.file(L"a.jpg", old);
    const std::wstring turkish = dir.file(L"fotoğraf_çiçek.jpg", old);
    const std::wstring arabic = dir.file(L"صورة.png", old);
    const std::wstring locked = dir.file(L"salt okunur.jpg", old);
    ASSERT_TRUE(::SetFileAttributesW(locked.c_str(), FILE_ATTRIBUTE_READONLY));

    const SearchResult found = searchFiles(Category::Photos, {dir.path()}, Clock::now());
    ASSERT_EQ(found.files.size(), 4u);
    const auto results = removeFound(found);

    ASSERT_EQ(results.size(), 4u);
    for (const auto& path : {plain, turkish, arabic}) {
        EXPECT_EQ(results.at(path).outcome, RemoveOutcome::Removed) << results.at(path).error;
        EXPECT_FALSE(exists(path));
    }
    const RemoveResult& refused = results.at(locked);
    EXPECT_EQ(refused.outcome, RemoveOutcome::Failed);
    EXPECT_FALSE(refused.succeeded());
    EXPECT_EQ(refused.error.value(), ERROR_ACCESS_DENIED) << refused.error.message();
    EXPECT_TRUE(exists(locked));
}

TEST(WindowsDeletion, LeavesAFileChangedSinceTheSearch)
{
    const WinFolder dir;
    const auto old = Clock::now() - std::chrono::days(200);
    const std::wstring path = dir.file(L"değişti.jpg", old);
    const SearchResult found = searchFiles(Category::Photos, {dir.path()}, Clock::now());
    ASSERT_EQ(found.files.size(), 1u);
    // Replaced by a new file of the same name and time: a different file, kept. Written beside
    // and moved over, so that it cannot reuse the old file's index.
    const std::wstring replacement = dir.file(L"yeni.jpg", old);
    ASSERT_TRUE(::MoveFileExW(replacement.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING));

    EXPECT_EQ(removeFound(found).at(path).outcome, RemoveOutcome::Changed);
    EXPECT_TRUE(exists(path));
}

} // namespace
} // namespace vandrel
