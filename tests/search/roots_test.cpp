#include "search_roots.h"

#include <gtest/gtest.h>

namespace vandrel {
namespace {

using Paths = std::vector<std::filesystem::path>;

TEST(SearchRoots, WindowsJoinsFixedNamesToTheProfileText)
{
    const std::filesystem::path::string_type profile = "C:\\Users\\ana";
    EXPECT_EQ(windowsRoots(Category::Photos, profile),
              (Paths{"C:\\Users\\ana\\Pictures", "C:\\Users\\ana\\Downloads",
                     "C:\\Users\\ana\\Desktop"}));
    EXPECT_EQ(
        windowsRoots(Category::BigVideos, profile),
        (Paths{"C:\\Users\\ana\\Videos", "C:\\Users\\ana\\Downloads", "C:\\Users\\ana\\Desktop"}));
    EXPECT_EQ(
        windowsRoots(Category::Audio, profile),
        (Paths{"C:\\Users\\ana\\Music", "C:\\Users\\ana\\Downloads", "C:\\Users\\ana\\Desktop"}));
    for (const auto category :
         {Category::Documents, Category::BigDocuments, Category::Archives, Category::BigArchives}) {
        EXPECT_EQ(windowsRoots(category, profile), Paths{"C:\\Users\\ana\\Downloads"});
    }
}

TEST(SearchRoots, AndroidUsesSharedFoldersCategoryFolderFirst)
{
    for (const auto category :
         {Category::Documents, Category::BigDocuments, Category::Archives, Category::BigArchives}) {
        EXPECT_EQ(androidRoots(category), Paths{"/storage/emulated/0/Download/"});
    }
    EXPECT_EQ(androidRoots(Category::Photos),
              (Paths{"/storage/emulated/0/DCIM", "/storage/emulated/0/Pictures",
                     "/storage/emulated/0/Download"}));
    EXPECT_EQ(androidRoots(Category::Videos), androidRoots(Category::BigVideos));
    EXPECT_EQ(androidRoots(Category::Videos).front(), "/storage/emulated/0/Movies");
    EXPECT_EQ(androidRoots(Category::Audio).front(), "/storage/emulated/0/Music");
    EXPECT_EQ(androidRoots(Category::Audio).back(), "/storage/emulated/0/Download");
}

TEST(SearchRoots, DesktopUsesStandardFoldersAndLeavesOutEmptyOnes)
{
    const StandardFolders folders{"/h/Pictures", "/h/Videos", "", "/h/Downloads", "/h/Desktop"};
    EXPECT_EQ(desktopRoots(Category::Photos, folders),
              (Paths{"/h/Pictures", "/h/Downloads", "/h/Desktop"}));
    EXPECT_EQ(desktopRoots(Category::Videos, folders),
              (Paths{"/h/Videos", "/h/Downloads", "/h/Desktop"}));
    EXPECT_EQ(desktopRoots(Category::Audio, folders), (Paths{"/h/Downloads", "/h/Desktop"}));
    EXPECT_EQ(desktopRoots(Category::BigArchives, folders), Paths{"/h/Downloads"});
    EXPECT_TRUE(desktopRoots(Category::Documents, StandardFolders{}).empty());
}

} // namespace
} // namespace vandrel
