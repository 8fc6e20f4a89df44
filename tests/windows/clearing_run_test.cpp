// A clearing run over names that the plain Win32 path form cannot reach: a path past MAX_PATH
// and a name ending in a dot (which the plain form silently drops). Each is measured, counted in
// the estimate and deleted, as the clearing screen does it: sizes first, then the deletion.
#include "clearing/carbon.h"
#include "clearing/file_size.h"
#include "clearing/safe_delete.h"
#include "listed_file.h"
#include "search/file_search.h"
#include "win_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace vandrel {
namespace {

using testing::Clock;
using testing::exists;
using testing::listedNow;
using testing::WinFolder;

TEST(WindowsClearingRun, MeasuresCountsAndDeletesALongPathAndANameEndingInADot)
{
    const WinFolder dir;
    const auto old = Clock::now() - std::chrono::days(200);
    std::wstring deep;
    for (wchar_t level = L'1'; level <= L'6'; ++level) {
        deep += std::wstring(50, L'ş') + level + L'\\';
    }
    const std::wstring longPhoto = dir.file(deep + L"tatil.jpg", old, 2048);
    ASSERT_GT(longPhoto.size(), 300u);
    const std::wstring dotted = dir.file(L"Belgeler\\rapor.", old, 1024);

    // The long one as a search over the plain root finds it; the dotted one as the deletion
    // would meet it (no category matches a name without an extension).
    const SearchResult found = searchFiles(Category::Photos, {dir.path()}, Clock::now());
    ASSERT_EQ(found.files.size(), 1u);
    ASSERT_EQ(found.files[0].path.native(), longPhoto);
    const auto listedDotted = listedNow(dotted);
    ASSERT_TRUE(listedDotted.has_value());
    const std::vector<FoundFile> ticked{found.files[0], *listedDotted};

    const std::vector<std::filesystem::path> paths{ticked[0].path, ticked[1].path};
    const MeasuredSizes measured = fileSizes(paths);
    ASSERT_FALSE(measured.unmeasured.has_value())
        << "path " << *measured.unmeasured << ": " << measured.error.message();
    EXPECT_EQ(measured.sizes, (std::vector<std::uint64_t>{2048, 1024}));
    EXPECT_EQ(carbonFootprint(measured.sizes), 60.0); // 3072 / 1024 * 20

    const std::vector<RemoveResult> removed = removeListedFiles(ticked);
    ASSERT_EQ(removed.size(), 2u);
    EXPECT_EQ(removed[0].outcome, RemoveOutcome::Removed) << removed[0].error.message();
    EXPECT_EQ(removed[1].outcome, RemoveOutcome::Removed) << removed[1].error.message();
    EXPECT_FALSE(exists(longPhoto));
    EXPECT_FALSE(exists(dotted));
    EXPECT_TRUE(exists(dir / L"Belgeler")); // the file, never its folder
}

} // namespace
} // namespace vandrel
