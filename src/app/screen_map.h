#pragma once

#include "search/found_file.h"

#include <array>
#include <variant>
#include <vector>

namespace vandrel {

class AppContext;

// The eight category list screens, which screens name to open one: one design, told apart only by
// their row of the member table (screens/list_members.h). The values keep the screens'
// established names; the comment says what each list holds.
enum class ListMember {
    UnusedPhotosScreen,     // photos unchanged for half a year
    UnusedVideosScreen,     // videos unchanged for half a year
    UnusedAudiosScreen,     // audio files unchanged for half a year
    UnusedFilesScreen,      // documents unchanged for half a year
    InstalledAppsScreen,    // archives (.zip, .apk) of any age, not installed apps
    InstalledAppsScreenBig, // archives of 200 MB or more
    BigFilesScreen,         // documents of 200 MB or more
    BigFVideosScreen,       // videos of 200 MB or more
};

// What a screen asks for when the user moves on. Screens name the destination; screen_map.cpp
// alone knows which page state that is and whether it goes on top or takes the top page's place,
// so no screen needs another screen's header.
namespace intent {
// The first page of a run, and the Back of the scan page and of the dashboards: a new home page
// on top.
struct OpenHome {};
// The home page's start button: the scan page with the dry picture on top.
struct StartScan {};
// The scan button: the cleaning dashboard on top, greeting with the welcome dialog.
struct OpenDashboardAfterScan {};
// The big-files dashboard's first tab: the cleaning dashboard on top, without the welcome.
struct OpenCleaningDashboard {};
// The cleaning dashboard's second tab: the big-files dashboard on top.
struct OpenBigFilesDashboard {};
// A dashboard picture: that category's list screen on top.
struct OpenList {
    ListMember member;
};
// A list screen's CLEAR: the clearing screen on top with the ticked files in the four lists
// (audios, photos, videos, documents).
struct ReviewSelection {
    std::array<std::vector<FoundFile>, 4> lists;
};
// A photo tile's second gesture: that photo alone on a page on top.
struct PreviewPhoto {
    FoundFile file;
};
// A finished deletion: the thanks page on top with the avoided emissions in milligrams.
struct ShowThanks {
    double carbonFootprint;
};
// The thanks page's "Done": the scan page with the green picture takes its place.
struct ScanAfterCleaning {};
// The thanks page's "Continue Deleting": the cleaning dashboard takes its place, no welcome.
struct ContinueDeleting {};
} // namespace intent

using Intent =
    std::variant<intent::OpenHome, intent::StartScan, intent::OpenDashboardAfterScan,
                 intent::OpenCleaningDashboard, intent::OpenBigFilesDashboard, intent::OpenList,
                 intent::ReviewSelection, intent::PreviewPhoto, intent::ShowThanks,
                 intent::ScanAfterCleaning, intent::ContinueDeleting>;

// Makes the page the intent asks for and puts it on the context's navigation stack.
void navigate(AppContext& context, Intent intent);

} // namespace vandrel
