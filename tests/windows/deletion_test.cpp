#include "clearing/safe_delete.h"
#include "search/file_search.h"
#include "win_folder.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vandrel {
namespace {

using testing::Clock;
using testing::exists;
using testing::WinFolder;

// What the clearing screen does with a search's results: each listed file removed on its own,
// the files named in `first` before the others, so that a failure cannot hide behind list order.
std::map<std::wstring, RemoveResult> removeFound(SearchResult found,
                                                 const std::vector<std::wstring>& first = {})
{
    std::stable_partition(found.files.begin(), found.files.end(), [&](const FoundFile& file) {
        return std::find(first.begin(), first.end(), file.path.native()) != first.end();
    });
    const auto results = removeListedFiles(found.files);
    std::map<std::wstring, RemoveResult> byPath;
    for (std::size_t i = 0; i < results.size(); ++i) {
        byPath[found.files[i].path.native()] = results[i];
    }
    return byPath;
}

// Keeps a file open for reading without sharing its deletion, as a viewer holding it would.
class OpenFile {
public:
    explicit OpenFile(const std::wstring& path)
        : m_handle(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }
    ~OpenFile() { ::CloseHandle(m_handle); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    bool isOpen() const { return m_handle != INVALID_HANDLE_VALUE; }

private:
    HANDLE m_handle;
};

TEST(WindowsDeletion, RemovesWhatTheSearchListedAndReportsWhatCannotGo)
{
    const WinFolder dir;
    const auto old = Clock::now() - std::chrono::days(200);
    const std::wstring plain = dir.file(L"a.jpg", old);
    const std::wstring turkish = dir.file(L"fotoğraf_çiçek.jpg", old);
    const std::wstring arabic = dir.file(L"صورة.png", old);
    const std::wstring readOnly = dir.file(L"salt okunur.jpg", old);
    const std::wstring inUse = dir.file(L"kullanımda.jpg", old);
    ASSERT_TRUE(::SetFileAttributesW(readOnly.c_str(), FILE_ATTRIBUTE_READONLY));

    const SearchResult found = searchFiles(Category::Photos, {dir.path()}, Clock::now());
    ASSERT_EQ(found.files.size(), 5u);
    const OpenFile viewer(inUse);
    ASSERT_TRUE(viewer.isOpen());
    const auto results = removeFound(found, {readOnly, inUse});

    ASSERT_EQ(results.size(), 5u);
    for (const auto& path : {plain, turkish, arabic}) {
        EXPECT_EQ(results.at(path).outcome, RemoveOutcome::Removed) << results.at(path).error;
        EXPECT_FALSE(exists(path));
    }
    const std::pair<std::wstring, int> refusals[] = {{readOnly, ERROR_ACCESS_DENIED},
                                                     {inUse, ERROR_SHARING_VIOLATION}};
    for (const auto& [path, error] : refusals) {
        const RemoveResult& refused = results.at(path);
        EXPECT_EQ(refused.outcome, RemoveOutcome::Failed);
        EXPECT_FALSE(refused.succeeded());
        EXPECT_EQ(refused.error.value(), error) << refused.error.message();
        EXPECT_TRUE(exists(path));
    }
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

// The folder renamed away and a new one of the same name put in its place, holding another name
// of the very file that was listed: the file is unchanged, but its folder is not the listed one.
TEST(WindowsDeletion, LeavesAFileWhoseFolderWasSwapped)
{
    const WinFolder dir;
    const auto old = Clock::now() - std::chrono::days(200);
    const std::wstring listed = dir.file(L"iç\\a.jpg", old);
    const SearchResult found = searchFiles(Category::Photos, {dir / L"iç"}, Clock::now());
    ASSERT_EQ(found.files.size(), 1u);
    ASSERT_TRUE(::MoveFileExW((dir / L"iç").c_str(), (dir / L"taşındı").c_str(), 0));
    dir.folder(L"iç");
    ASSERT_TRUE(::CreateHardLinkW(listed.c_str(), (dir / L"taşındı\\a.jpg").c_str(), nullptr));

    EXPECT_EQ(removeFound(found).at(listed).outcome, RemoveOutcome::Changed);
    EXPECT_TRUE(exists(listed));
    EXPECT_TRUE(exists(dir / L"taşındı\\a.jpg"));
}

} // namespace
} // namespace vandrel
