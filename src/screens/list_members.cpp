#include "screens/list_members.h"

#include <algorithm>
#include <cmath>

namespace vandrel {

namespace {

using enum ListMember;
using enum TileCaption;
using enum HandOverList;

// One row per list screen, in ListMember order.
constexpr std::array<ListMemberInfo, 8> kMembers{{
    {.member = UnusedPhotosScreen,
     .holds = Category::Photos,
     .name = "UnusedPhotosScreen",
     .titleKey = "photo",
     .noResult = "No unused photos found.",
     .widestTile = 150,
     .rowGap = 8,
     .columnGap = 8,
     .padding = 8,
     .photo = true,
     .icon = "",
     .iconSize = 0,
     .caption = FileName,
     .handOver = SelectedPhotos,
     .storageAccess = false,
     .twoLineClear = false},
    {.member = UnusedVideosScreen,
     .holds = Category::Videos,
     .name = "UnusedVideosScreen",
     .titleKey = "video",
     .noResult = "No unused videos found.",
     .widestTile = 150,
     .rowGap = 0,
     .columnGap = 10,
     .padding = 8,
     .photo = false,
     .icon = "video_collection",
     .iconSize = 48,
     .caption = FullPath,
     .handOver = SelectedVideos,
     .storageAccess = false,
     .twoLineClear = false},
    {.member = UnusedAudiosScreen,
     .holds = Category::Audio,
     .name = "UnusedAudiosScreen",
     .titleKey = "audio",
     .noResult = "No unused audios found.",
     .widestTile = 150,
     .rowGap = 8,
     .columnGap = 8,
     .padding = 8,
     .photo = false,
     .icon = "music_note",
     .iconSize = 50,
     .caption = FullPath,
     .handOver = SelectedAudios,
     .storageAccess = false,
     .twoLineClear = true},
    {.member = UnusedFilesScreen,
     .holds = Category::Documents,
     .name = "UnusedFilesScreen",
     .titleKey = "document",
     .noResult = "No unused documents found.",
     .widestTile = 150,
     .rowGap = 8,
     .columnGap = 8,
     .padding = 8,
     .photo = false,
     .icon = "picture_as_pdf",
     .iconSize = 50,
     .caption = FullPath,
     .handOver = SelectedDocuments,
     .storageAccess = true,
     .twoLineClear = false},
    {.member = InstalledAppsScreen,
     .holds = Category::Archives,
     .name = "InstalledAppsScreen",
     .titleKey = "apk_archives",
     .noResult = "No unused documents found.",
     .widestTile = 150,
     .rowGap = 8,
     .columnGap = 8,
     .padding = 8,
     .photo = false,
     .icon = "file_present",
     .iconSize = 50,
     .caption = FullPath,
     .handOver = SelectedDocuments,
     .storageAccess = true,
     .twoLineClear = false},
    {.member = InstalledAppsScreenBig,
     .holds = Category::BigArchives,
     .name = "InstalledAppsScreenBig",
     .titleKey = "apk_archives",
     .noResult = "No videos larger than 200 MB were found",
     .widestTile = 150,
     .rowGap = 8,
     .columnGap = 8,
     .padding = 8,
     .photo = false,
     .icon = "file_present",
     .iconSize = 50,
     .caption = FullPath,
     .handOver = SelectedDocuments,
     .storageAccess = true,
     .twoLineClear = false},
    {.member = BigFilesScreen,
     .holds = Category::BigDocuments,
     .name = "BigFilesScreen",
     .titleKey = "document",
     .noResult = "No files larger than 200 MB were found",
     .widestTile = 200,
     .rowGap = 8,
     .columnGap = 8,
     .padding = 12,
     .photo = false,
     .icon = "picture_as_pdf",
     .iconSize = 50,
     .caption = FullPath,
     .handOver = SelectedDocuments,
     .storageAccess = true,
     .twoLineClear = false},
    {.member = BigFVideosScreen,
     .holds = Category::BigVideos,
     .name = "BigFVideosScreen",
     .titleKey = "video",
     .noResult = "No videos larger than 200 MB were found.",
     .widestTile = 150,
     .rowGap = 0,
     .columnGap = 10,
     .padding = 8,
     .photo = false,
     .icon = "video_collection",
     .iconSize = 50,
     .caption = FileName,
     .handOver = SelectedVideos,
     .storageAccess = false,
     .twoLineClear = false},
}};

} // namespace

const ListMemberInfo& listMemberInfo(ListMember member)
{
    return kMembers.at(static_cast<std::size_t>(member));
}

int gridColumns(double innerWidth, int widestTile, int columnGap)
{
    const double cell = widestTile + columnGap;
    if (!(innerWidth > 0) || cell <= 0) {
        return 1;
    }
    return std::max(1, static_cast<int>(std::ceil(innerWidth / cell)));
}

double gridTileSize(double innerWidth, int widestTile, int columnGap)
{
    const int columns = gridColumns(innerWidth, widestTile, columnGap);
    return std::max(0.0, (innerWidth - double(columnGap) * (columns - 1)) / columns);
}

} // namespace vandrel
