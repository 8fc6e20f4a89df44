#include "screens/list_members.h"

#include <algorithm>
#include <cmath>

namespace vandrel {

namespace {

using enum ListMember;
using enum TileCaption;
using enum HandOverList;

constexpr std::array<ListMemberInfo, 8> kMembers{{
    {UnusedPhotosScreen, "UnusedPhotosScreen", "photo", "No unused photos found.", 150, 8, 8, 8,
     true, "", 0, FileName, SelectedPhotos, Category::Photos, false, false},
    {UnusedVideosScreen, "UnusedVideosScreen", "video", "No unused videos found.", 150, 0, 10, 8,
     false, "video_collection", 48, FullPath, SelectedVideos, Category::Videos, false, false},
    {UnusedAudiosScreen, "UnusedAudiosScreen", "audio", "No unused audios found.", 150, 8, 8, 8,
     false, "music_note", 50, FullPath, SelectedAudios, Category::Audio, false, true},
    {UnusedFilesScreen, "UnusedFilesScreen", "document", "No unused documents found.", 150, 8, 8, 8,
     false, "picture_as_pdf", 50, FullPath, SelectedDocuments, Category::Documents, true, false},
    {InstalledAppsScreen, "InstalledAppsScreen", "apk_archives", "No unused documents found.", 150,
     8, 8, 8, false, "file_present", 50, FullPath, SelectedDocuments, Category::Archives, true,
     false},
    {InstalledAppsScreenBig, "InstalledAppsScreenBig", "apk_archives",
     "No videos larger than 200 MB were found", 150, 8, 8, 8, false, "file_present", 50, FullPath,
     SelectedDocuments, Category::BigArchives, true, false},
    {BigFilesScreen, "BigFilesScreen", "document", "No files larger than 200 MB were found", 200, 8,
     8, 12, false, "picture_as_pdf", 50, FullPath, SelectedDocuments, Category::BigDocuments, true,
     false},
    {BigFVideosScreen, "BigFVideosScreen", "video", "No videos larger than 200 MB were found.", 150,
     0, 10, 8, false, "video_collection", 50, FileName, SelectedVideos, Category::BigVideos, false,
     false},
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
