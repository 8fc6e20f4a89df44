#include "screens/third_screen.h"

#include "app/app_context.h"
#include "screens/bigfiles_page.h"

namespace vandrel {

ThirdPageState::ThirdPageState(AppContext& context, bool showWelcome)
    : DashboardState(context, categoryTable(), DashboardLook{}), m_showWelcome(showWelcome)
{
}

const QList<DashboardCategory>& ThirdPageState::categoryTable()
{
    static const QList<DashboardCategory> table{
        {QStringLiteral("assets/images/photo.gif"), QStringLiteral("photo"),
         ListMember::UnusedPhotosScreen},
        {QStringLiteral("assets/images/video.gif"), QStringLiteral("video"),
         ListMember::UnusedVideosScreen},
        {QStringLiteral("assets/images/audio.gif"), QStringLiteral("audio"),
         ListMember::UnusedAudiosScreen},
        {QStringLiteral("assets/images/document.gif"), QStringLiteral("document"),
         ListMember::UnusedFilesScreen},
        {QStringLiteral("assets/images/apk_1.png"), QStringLiteral("apk_archives"),
         ListMember::InstalledAppsScreen},
    };
    return table;
}

void ThirdPageState::secondTab()
{
    context().navigator.push(std::make_unique<ThirdPageBigFState>(context()));
}

void ThirdPageState::firstFrameShown()
{
    // showWelcome is read once: the dashboard greets at most once, however often it shows again.
    if (m_firstFrameSeen)
        return;
    m_firstFrameSeen = true;
    if (m_showWelcome)
        showWelcomeDialog();
}

void ThirdPageState::showWelcomeDialog()
{
    DialogRequest request;
    request.style = DialogRequest::Style::Welcome;
    request.title = QStringLiteral("Welcome");
    request.text = context().localization.text(QStringLiteral("carbon"));
    request.buttons.append({QString(), true, QStringLiteral("check_circle_outline")});
    context().prompts.show(std::move(request));
}

} // namespace vandrel
