#include "app/screen_map.h"

#include "app/app_context.h"
#include "screens/bigfiles_page.h"
#include "screens/home_page.h"
#include "screens/list_screen.h"
#include "screens/photo_preview.h"
#include "screens/scan_page.h"
#include "screens/thanks_page.h"
#include "screens/third_screen.h"
#include "screens/third_screen_clear.h"

namespace vandrel {

namespace {

// The map of screens: one line per intent, the page it makes and how it enters the stack.
struct ScreenMap {
    AppContext& app;
    Navigator& stack = app.navigator;

    void operator()(intent::OpenHome) { stack.push(std::make_unique<HomePageState>(app)); }
    void operator()(intent::StartScan) { stack.push(std::make_unique<ScanPageState>(app, false)); }
    void operator()(intent::OpenDashboardAfterScan)
    {
        stack.push(std::make_unique<ThirdPageState>(app, true));
    }
    void operator()(intent::OpenCleaningDashboard)
    {
        stack.push(std::make_unique<ThirdPageState>(app, false));
    }
    void operator()(intent::OpenBigFilesDashboard)
    {
        stack.push(std::make_unique<ThirdPageBigFState>(app));
    }
    void operator()(intent::OpenList open) { stack.push(makeListScreen(app, open.member)); }
    void operator()(intent::ReviewSelection review)
    {
        auto& [audios, photos, videos, documents] = review.lists;
        stack.push(std::make_unique<ThirdPageClearState>(app, std::move(audios), std::move(photos),
                                                         std::move(videos), std::move(documents)));
    }
    void operator()(intent::PreviewPhoto preview)
    {
        stack.push(std::make_unique<PhotoPreviewState>(app, std::move(preview.file)));
    }
    void operator()(intent::ShowThanks thanks)
    {
        stack.push(std::make_unique<ThanksPageState>(app, thanks.carbonFootprint));
    }
    void operator()(intent::ScanAfterCleaning)
    {
        stack.replace(std::make_unique<ScanPageState>(app, true));
    }
    void operator()(intent::ContinueDeleting)
    {
        stack.replace(std::make_unique<ThirdPageState>(app, false));
    }
};

} // namespace

void navigate(AppContext& context, Intent intent)
{
    std::visit(ScreenMap{context}, std::move(intent));
}

} // namespace vandrel
