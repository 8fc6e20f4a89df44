#include "search/file_search.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

namespace vandrel {
namespace {

// Wine cannot make Windows links, but shows a host symlink as the folder it points to, which is
// how a walk meets a link back to an ancestor. scripts/windows-core-test builds
//   loop\a\old.jpg (200 days old)   loop\a\up -> loop
// on the host and passes the folder's Windows path in VANDREL_LOOP_FIXTURE.
TEST(WindowsLinkLoop, AFolderReachedAgainIsNotEntered)
{
    const wchar_t* fixture = ::_wgetenv(L"VANDREL_LOOP_FIXTURE");
    if (fixture == nullptr || *fixture == L'\0') {
        GTEST_SKIP() << "LINK LOOP CASE NOT RUN: VANDREL_LOOP_FIXTURE is not set";
    }
    const std::wstring root = fixture;

    const SearchResult result =
        searchFiles(Category::Photos, {root}, std::chrono::system_clock::now());

    ASSERT_EQ(result.files.size(), 1u);
    EXPECT_EQ(result.files[0].path.native(), root + LR"(\a\old.jpg)");
    EXPECT_EQ(result.stats.loops, 1u);
    EXPECT_EQ(result.stats.folders, 2u);
}

} // namespace
} // namespace vandrel
