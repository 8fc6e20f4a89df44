#include "screens/bigfiles_page.h"

#include "app/app_context.h"
#include "app/screen_map.h"

namespace vandrel {

namespace {

DashboardLook bigFilesLook()
{
    DashboardLook look;
    look.currentTab = 1;
    look.inactiveTab = 0;
    return look;
}

} // namespace

ThirdPageBigFState::ThirdPageBigFState(AppContext& context)
    : DashboardState(context, bigFilesDashboardCategories(), bigFilesLook())
{
}

void ThirdPageBigFState::firstTab()
{
    navigate(context(), intent::OpenCleaningDashboard{});
}

} // namespace vandrel
