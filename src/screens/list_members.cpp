#include "screens/list_members.h"

namespace vandrel {

namespace {

using enum ListMember;
using enum TileCaption;
using enum HandOverList;

// One row per list screen, in ListMember order.
constexpr std::array<ListMemberInfo, 8> kMembers{{
    {.member = UnusedPhotosScreen,
     .holds = Category::Photos,
     .titleKey = "photo",
     .noResult = "No unused photos found.",
     .photo = true,
     .caption = FileName,
     .handOver = SelectedPhotos,
     .storageAccess = false,
     .twoLineClear = false},
    {.member = UnusedVideosScreen,
     .holds = Category::Videos,
     .titleKey = "video",
     .noResult = "No unused videos found.",
     .photo = false,
     .caption = FullPath,
     .handOver = SelectedVideos,
     .storageAccess = false,
     .twoLineClear = false},
    {.member = UnusedAudiosScreen,
     .holds = Category::Audio,
     .titleKey = "audio",
     .noResult = "No unused audios found.",
     .photo = false,
     .caption = FullPath,
     .handOver = SelectedAudios,
     .storageAccess = false,
     .twoLineClear = true},
    {.member = UnusedFilesScreen,
     .holds = Category::Documents,
     .titleKey = "document",
     .noResult = "No unused documents found.",
     .photo = false,
     .caption = FullPath,
     .handOver = SelectedDocuments,
     .storageAccess = true,
     .twoLineClear = false},
    {.member = InstalledAppsScreen,
     .holds = Category::Archives,
     .titleKey = "apk_archives",
     .noResult = "No unused documents found.",
     .photo = false,
     .caption = FullPath,
     .handOver = SelectedDocuments,
     .storageAccess = true,
     .twoLineClear = false},
    {.member = InstalledAppsScreenBig,
     .holds = Category::BigArchives,
     .titleKey = "apk_archives",
     .noResult = "No videos larger than 200 MB were found",
     .photo = false,
     .caption = FullPath,
     .handOver = SelectedDocuments,
     .storageAccess = true,
     .twoLineClear = false},
    {.member = BigFilesScreen,
     .holds = Category::BigDocuments,
     .titleKey = "document",
     .noResult = "No files larger than 200 MB were found",
     .photo = false,
     .caption = FullPath,
     .handOver = SelectedDocuments,
     .storageAccess = true,
     .twoLineClear = false},
    {.member = BigFVideosScreen,
     .holds = Category::BigVideos,
     .titleKey = "video",
     .noResult = "No videos larger than 200 MB were found.",
     .photo = false,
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

} // namespace vandrel
