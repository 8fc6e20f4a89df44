#include "search/file_search.h"
#include "win_folder.h"

#include "clearing/file_size.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace vandrel {
namespace {

using namespace std::chrono_literals;
using testing::Clock;
using testing::WinFolder;
using Days = std::chrono::days;

// Whole seconds, so that the fixture's FILETIMEs hold the exact times.
const Clock::time_point kNow = std::chrono::floor<std::chrono::seconds>(Clock::now());

std::vector<std::wstring> sorted(std::vector<std::wstring> paths)
{
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::vector<std::wstring> foundPaths(const SearchResult& result)
{
    std::vector<std::wstring> paths;
    for (const auto& file : result.files) {
        paths.push_back(file.path.native());
    }
    return sorted(paths);
}

SearchResult search(Category category, const std::wstring& root)
{
    return searchFiles(category, {std::filesystem::path(root)}, kNow);
}

TEST(WindowsSearch, PhotosByNameAndAgeOnWidePaths)
{
    const WinFolder dir;
    const auto old = kNow - Days(200);
    const std::vector<std::wstring> expected{
        dir.file(L"fotoğraf_çiçek.jpg", old),
        dir.file(L"صورة_قديمة.png", old),
        dir.file(L"Ünïcode klasör\\alt\\deep.jpeg", old),
        dir.file(L"edge\\exactly_half_year.jpg", kNow - Days(180)),
    };
    dir.file(L"edge\\one_second_short.jpg", kNow - Days(180) + 1s);
    dir.file(L"recent.jpg", kNow - Days(100));
    dir.file(L"UPPER.JPG", old); // the photo extensions are compared as written
    dir.file(L".jpg", old);      // a name that is only an extension has none
    dir.file(L"no_extension", old);
    dir.file(L"photo.jpg.txt", old);

    const SearchResult result = search(Category::Photos, dir.path());

    // Native text: backslashes only, the root exactly as given, UTF-16 names unchanged.
    EXPECT_EQ(foundPaths(result), sorted(expected));
    EXPECT_TRUE(result.stats.skipped.empty());
    EXPECT_EQ(result.stats.folders, 4u); // the root, "Ünïcode klasör", "alt", "edge"
}

TEST(WindowsSearch, LastWriteTimesReadOnTheSystemClock)
{
    // A known instant, set with SetFileTime: the listing must give it back on the Unix epoch
    // (FILETIME counts from 1601, a mix-up shows as centuries).
    const WinFolder dir;
    const auto written =
        Clock::time_point(std::chrono::sys_days(std::chrono::year(2024) / std::chrono::March / 1)) +
        13h + 14min + 15s + 1'234'500ns; // a FILETIME holds 100 ns steps
    dir.file(L"known.jpg", written);

    const auto late =
        searchFiles(Category::Photos, {std::filesystem::path(dir.path())}, written + Days(200));
    ASSERT_EQ(late.files.size(), 1u);
    EXPECT_EQ(
        late.files[0].identity.modifiedNs,
        std::chrono::duration_cast<std::chrono::nanoseconds>(written.time_since_epoch()).count());
    // The age limit is met from 180 days on, to the second.
    EXPECT_EQ(
        searchFiles(Category::Photos, {std::filesystem::path(dir.path())}, written + Days(180) - 1s)
            .files.size(),
        0u);
    EXPECT_EQ(
        searchFiles(Category::Photos, {std::filesystem::path(dir.path())}, written + Days(180))
            .files.size(),
        1u);
    // Archives pass unless written in the future.
    EXPECT_EQ(
        searchFiles(Category::Archives, {std::filesystem::path(dir.path())}, written).files.size(),
        0u);
}

struct ExtensionCase {
    Category category;
    std::vector<std::wstring> kept;
    std::vector<std::wstring> left;
};

// The audio rule lower-cases the path, the document and archive rules compare the text after
// the last dot as written; a dot in a folder name must not make a match.
const ExtensionCase kExtensionCases[] = {
    {Category::Audio,
     {L"Şarkı.MP3", L"kayıt.Wav", L"sub\\nağme.aac"},
     {L"albüm.mp3\\readme", L"video.mp4", L"mp3"}},
    {Category::Documents,
     {L"rapor.pdf", L"özgeçmiş.docx", L"مستند.doc"},
     {L"ESKİ.PDF", L"notes.pdf\\plain", L"doc"}},
    {Category::Archives, {L"yedek.zip", L"uygulama.apk"}, {L"ESKİ.ZIP", L"zip.d\\x"}},
};

TEST(WindowsSearch, ExtensionRulesOnBackslashPaths)
{
    for (const auto& [category, kept, left] : kExtensionCases) {
        const WinFolder dir;
        std::vector<std::wstring> expected;
        for (const auto& name : kept) {
            expected.push_back(dir.file(name, kNow - Days(200)));
        }
        for (const auto& name : left) {
            dir.file(name, kNow - Days(200));
        }
        EXPECT_EQ(foundPaths(search(category, dir.path())), sorted(expected))
            << categoryName(category);
    }
}

TEST(WindowsSearch, SizesAtTheBigFileLimit)
{
    const WinFolder dir;
    const auto recent = kNow - Days(1);
    const std::map<std::wstring, std::uint64_t> sizes{
        {dir.file(L"büyük.pdf", recent, kBigSize), kBigSize},
        {dir.file(L"almost.pdf", recent, kBigSize - 1), kBigSize - 1},
        {dir.file(L"film.mkv", recent, kBigSize + 1), kBigSize + 1},
        {dir.file(L"film.mp4", recent, kBigSize), kBigSize},
        {dir.file(L"arşiv.zip", recent, kBigSize + 1), kBigSize + 1},
        {dir.file(L"exact.zip", recent, kBigSize), kBigSize},
    };

    EXPECT_EQ(foundPaths(search(Category::BigDocuments, dir.path())),
              std::vector<std::wstring>{dir / L"büyük.pdf"});
    EXPECT_EQ(foundPaths(search(Category::BigVideos, dir.path())),
              std::vector<std::wstring>{dir / L"film.mkv"});
    EXPECT_EQ(foundPaths(search(Category::BigArchives, dir.path())),
              std::vector<std::wstring>{dir / L"arşiv.zip"});
    for (const auto& [path, size] : sizes) {
        EXPECT_EQ(fileSize(path), size);
    }
    EXPECT_EQ(fileSize(dir.path()), std::nullopt);
    EXPECT_EQ(fileSize(dir / L"yok.pdf"), std::nullopt);
}

TEST(WindowsSearch, MissingRootIsSkippedAndTheOthersListed)
{
    const WinFolder dir;
    const auto kept = dir.file(L"Desktop\\eski.jpg", kNow - Days(200));
    const auto result = searchFiles(
        Category::Photos,
        {std::filesystem::path(dir / L"Pictures"), std::filesystem::path(dir / L"Desktop")}, kNow);
    EXPECT_EQ(foundPaths(result), std::vector<std::wstring>{kept});
    ASSERT_EQ(result.stats.skipped.size(), 1u);
    EXPECT_EQ(result.stats.skipped[0].path.native(), dir / L"Pictures");
}

} // namespace
} // namespace vandrel
