#include "screens/bigfiles_page.h"

#include "app/app_context.h"
#include "screens/third_screen.h"

namespace vandrel {

namespace {

DashboardLook bigFilesLook()
{
    DashboardLook look;
    look.boldTab = 1;
    look.greyTab = 0;
    return look;
}

} // namespace

ThirdPageBigFState::ThirdPageBigFState(AppContext& context)
    : DashboardState(context, categoryTable(), bigFilesLook())
{
}

const QList<DashboardCategory>& ThirdPageBigFState::categoryTable()
{
    static const QList<DashboardCategory> table{
        {QStringLiteral("assets/images/video.gif"), QStringLiteral("video"),
         ListMember::BigFVideosScreen},
        {QStringLiteral("assets/images/document.gif"), QStringLiteral("document"),
         ListMember::BigFilesScreen},
        {QStringLiteral("assets/images/apk_1.png"), QStringLiteral("apk_archives"),
         ListMember::InstalledAppsScreenBig},
    };
    return table;
}

void ThirdPageBigFState::firstTab()
{
    context().navigator.push(std::make_unique<ThirdPageState>(context(), false));
}

} // namespace vandrel
