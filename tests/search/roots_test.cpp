#include "search/search_roots.h"

#include <gtest/gtest.h>

#include <string>

namespace vandrel {
namespace {

using Paths = std::vector<std::filesystem::path>;

constexpr Category kDocumentCategories[] = {Category::Documents, Category::BigDocuments,
                                            Category::Archives, Category::BigArchives};

TEST(SearchRoots, WindowsWithoutKnownFoldersJoinsFixedNamesToTheProfileText)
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
    for (const auto category : kDocumentCategories) {
        EXPECT_EQ(windowsRoots(category, profile), Paths{"C:\\Users\\ana\\Downloads"});
    }
}

// Each folder where the system says it is; the fixed name under the profile where it says nothing
// or names the profile itself.
TEST(SearchRoots, WindowsFollowsTheKnownFolders)
{
    struct Case {
        const char* what;
        KnownFolders known;
        Category category;
        Paths expected;
    };
    const Case cases[] = {
        {"known folders at their usual place",
         {"C:\\Users\\ana\\Pictures", "C:\\Users\\ana\\Videos", "C:\\Users\\ana\\Music",
          "C:\\Users\\ana\\Downloads", "C:\\Users\\ana\\Desktop"},
         Category::Photos,
         {"C:\\Users\\ana\\Pictures", "C:\\Users\\ana\\Downloads", "C:\\Users\\ana\\Desktop"}},
        {"backed up to the cloud folder, downloads not known",
         {.pictures = "C:\\Users\\ana\\OneDrive\\Pictures",
          .desktop = "C:\\Users\\ana\\OneDrive\\Desktop"},
         Category::Photos,
         {"C:\\Users\\ana\\OneDrive\\Pictures", "C:\\Users\\ana\\Downloads",
          "C:\\Users\\ana\\OneDrive\\Desktop"}},
        {"redirected by an administrator to a share",
         {.videos = "\\\\files\\home$\\ana\\Videos", .downloads = "D:\\Downloads"},
         Category::Videos,
         {"\\\\files\\home$\\ana\\Videos", "D:\\Downloads", "C:\\Users\\ana\\Desktop"}},
        {"music moved, pictures known: only the category's own folder differs",
         {.pictures = "E:\\Photos", .music = "E:\\Music"},
         Category::Audio,
         {"E:\\Music", "C:\\Users\\ana\\Downloads", "C:\\Users\\ana\\Desktop"}},
        {"documents list only the known downloads",
         {.pictures = "E:\\Photos", .downloads = "E:\\Downloads"},
         Category::BigArchives,
         {"E:\\Downloads"}},
        {"a known folder that is the profile itself is not searched whole",
         {.pictures = "c:\\users\\ANA\\", .desktop = "C:\\Users\\ana"},
         Category::Photos,
         {"C:\\Users\\ana\\Pictures", "C:\\Users\\ana\\Downloads", "C:\\Users\\ana\\Desktop"}},
        {"a folder whose name only starts like the profile is followed",
         {.desktop = "C:\\Users\\ana2"},
         Category::Photos,
         {"C:\\Users\\ana\\Pictures", "C:\\Users\\ana\\Downloads", "C:\\Users\\ana2"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(windowsRoots(c.category, "C:\\Users\\ana", c.known), c.expected) << c.what;
    }
}

TEST(SearchRoots, AndroidSearchesTheUsersStorageThenMountedRemovableVolumes)
{
    const StorageVolume user10{"/storage/emulated/10", true, false, true};
    const StorageVolume card{"/storage/1A2B-3C4D", false, true, true};
    const StorageVolume usb{"/storage/5E6F-7081/", false, true, true};
    const StorageVolume cardOut{"/storage/9999-0000", false, true, false};
    const StorageVolume noDirectory{"", false, true, true};
    const StorageVolume fixedSecondary{"/storage/internal2", false, false, true};
    StorageVolume primaryOut = user10;
    primaryOut.mounted = false;

    struct Case {
        const char* what;
        std::vector<StorageVolume> volumes;
        Category category;
        Paths expected;
    };
    const Case cases[] = {
        {"a secondary user's own storage",
         {user10},
         Category::Photos,
         {"/storage/emulated/10/DCIM", "/storage/emulated/10/Pictures",
          "/storage/emulated/10/Download"}},
        {"documents: the download folder, written with its final slash",
         {user10},
         Category::Documents,
         {"/storage/emulated/10/Download/"}},
        {"the primary storage first, wherever it is listed, then each card in order",
         {card, usb, user10},
         Category::Videos,
         {"/storage/emulated/10/Movies", "/storage/emulated/10/DCIM",
          "/storage/emulated/10/Download", "/storage/1A2B-3C4D/Movies", "/storage/1A2B-3C4D/DCIM",
          "/storage/1A2B-3C4D/Download", "/storage/5E6F-7081/Movies", "/storage/5E6F-7081/DCIM",
          "/storage/5E6F-7081/Download"}},
        {"an unmounted card, a volume without a directory and a fixed one give nothing",
         {user10, cardOut, noDirectory, fixedSecondary},
         Category::Archives,
         {"/storage/emulated/10/Download/"}},
        {"an unmounted primary storage gives nothing; the card still counts",
         {primaryOut, card},
         Category::Audio,
         {"/storage/1A2B-3C4D/Music", "/storage/1A2B-3C4D/Podcasts",
          "/storage/1A2B-3C4D/Recordings", "/storage/1A2B-3C4D/Download"}},
        {"a volume listed twice is searched once",
         {user10, card, card},
         Category::BigDocuments,
         {"/storage/emulated/10/Download/", "/storage/1A2B-3C4D/Download/"}},
        {"no volume at all", {}, Category::Photos, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(androidRoots(c.category, c.volumes), c.expected) << c.what;
    }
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
